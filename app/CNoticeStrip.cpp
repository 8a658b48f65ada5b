// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CNoticeStrip.h"

#include <algorithm>

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QStyle>
#include <QToolButton>

namespace {

constexpr int gapAfterMenus = 12;

}  // namespace

// A sibling of the bar, drawn over it, rather than its child: a screen reader sees only the
// menus among the bar's children, and would never find the alert.
CNoticeStrip::CNoticeStrip(QMenuBar* bar) : QFrame(bar->parentWidget()), bar(bar)
{
    setObjectName("noticeStrip");
    setAutoFillBackground(true);
    // The colours of a warning on a desktop's information bars, whatever the style.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xFC, 0xE9, 0x94));
    colours.setColor(QPalette::WindowText, QColor(0x3A, 0x2E, 0x00));
    colours.setColor(QPalette::ToolTipText, QColor(0x3A, 0x2E, 0x00));
    setPalette(colours);
    // Drawn in its own colours, not in the button colours of the bar it stands in.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);

    setAccessibleName(tr("Aviso"));  // until it tells something
    // The warning sign is drawn when there is first something to tell: most runs never have.
    icon = new QLabel(this);
    icon->setAccessibleName(tr("Aviso"));
    const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    icon->setFixedSize(iconSize, iconSize);

    label = new QLabel(this);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);  // a player may copy the path
    label->setFocusPolicy(Qt::NoFocus);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);  // shortened, never widened

    closeButton = new QToolButton(this);
    closeButton->setText(QString::fromUtf8("\u2715"));
    closeButton->setAutoRaise(true);
    closeButton->setToolTip(tr("Cerrar el aviso"));
    closeButton->setAccessibleName(tr("Cerrar el aviso"));
    closeButton->setFocusPolicy(Qt::NoFocus);  // Tab keeps moving between the game's buttons
    connect(closeButton, &QToolButton::clicked, this, [this]() {
        dismissed = true;
        hide();
    });

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(icon);
    layout->addWidget(label, 1);
    layout->addWidget(closeButton);

    bar->installEventFilter(this);
    hide();
}

void CNoticeStrip::TellOfFile(const QString& told, const QString& path, const QString& why)
{
    QString shown = path;
    const QString home = QDir::homePath();
    if (shown.startsWith(home + '/')) shown.replace(0, home.size(), "~");
    Tell(told, shown, QString("%1: %2").arg(path, why));
}

void CNoticeStrip::Tell(const QString& told, const QString& where, const QString& details)
{
    if (icon->pixmap().isNull())
        icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(icon->size()));
    text = told;
    place = where;
    setAccessibleName(Text());
    setToolTip(details);  // the whole place is in the details
    FitText();
    telling = true;
    ShowIfDue();
}

void CNoticeStrip::Withdraw()
{
    telling = false;
    ShowIfDue();
}

// Shown while there is something to tell that the player has not closed, and only with the
// bar: in full screen the bar is hidden, and the strip with it.
void CNoticeStrip::ShowIfDue()
{
    const bool due = telling && !dismissed && !bar->isHidden();
    if (due) {
        Place();
        raise();
    }
    setVisible(due);
}

bool CNoticeStrip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != bar) return false;
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move || event->type() == QEvent::LayoutRequest)
        Place();
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) ShowIfDue();
    return false;
}

void CNoticeStrip::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    FitText();
}

void CNoticeStrip::Place()
{
    int left = 0;
    for (QAction* menu : bar->actions()) left = std::max(left, bar->actionGeometry(menu).right() + 1);
    left += gapAfterMenus;
    setGeometry(QRect(bar->pos() + QPoint(left, 0), QSize(std::max(0, bar->width() - left), bar->height())));
}

void CNoticeStrip::FitText()
{
    if (text.isEmpty()) return;  // nothing told yet: the strip is laid out all the same
    const QFontMetrics metrics = label->fontMetrics();
    const int room = label->width() - metrics.horizontalAdvance(text.arg(QString()));
    label->setText(text.arg(metrics.elidedText(place, Qt::ElideMiddle, room)));
}
