// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CNoticeStrip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

CNoticeStrip::CNoticeStrip(QWidget* parent) : QFrame(parent)
{
    setObjectName("noticeStrip");
    setAutoFillBackground(true);
    // The colours of a warning on a desktop's information bars, whatever the style.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xFC, 0xE9, 0x94));
    colours.setColor(QPalette::WindowText, QColor(0x3A, 0x2E, 0x00));
    colours.setColor(QPalette::ToolTipText, QColor(0x3A, 0x2E, 0x00));
    setPalette(colours);

    setAccessibleName(tr("Aviso"));  // until it tells something
    // The warning sign is drawn when there is first something to tell: most runs never have.
    icon = new QLabel(this);
    icon->setAccessibleName(tr("Aviso"));
    const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    icon->setFixedSize(iconSize, iconSize);

    label = new QLabel(this);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);  // a player may copy the path
    label->setFocusPolicy(Qt::NoFocus);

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
    layout->setContentsMargins(8, 3, 4, 3);
    layout->setSpacing(6);
    layout->addWidget(icon, 0, Qt::AlignTop);
    layout->addWidget(label, 1);
    layout->addWidget(closeButton, 0, Qt::AlignTop);
    hide();
}

void CNoticeStrip::Tell(const QString& text, const QString& details)
{
    if (icon->pixmap().isNull())
        icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(icon->size()));
    label->setText(text);
    setAccessibleName(text);
    setToolTip(details);
    if (!dismissed) show();
}

void CNoticeStrip::Withdraw()
{
    hide();
}

QString CNoticeStrip::Text() const
{
    return label->text();
}
