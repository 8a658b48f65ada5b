// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CMachineView.h"

#include <algorithm>
#include <cmath>

#include <QGridLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "app/CMachinePictures.h"
#include "platform/CRetainedSurface.h"
#include "resources/PictureIds.h"
#include "ui_KavrimDlg.h"

namespace {

// Around the machine when it fills the screen: black, like a cabinet's front.
class CCabinet : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override { QPainter(this).fillRect(event->rect(), Qt::black); }
};

// A design rectangle at a scale, edges rounded so that neighbours stay neighbours.
QRect Scaled(const QRect& design, qreal scale)
{
    auto at = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
    return QRect(QPoint(at(design.left()), at(design.top())),
                 QPoint(at(design.left() + design.width()) - 1, at(design.top() + design.height()) - 1));
}

}  // namespace

CMachineView::CMachineView(QWidget& window)
    : window(window), cabinet(new CCabinet(&window)), surface(new CRetainedSurface(cabinet))
{
    auto* centred = new QGridLayout(cabinet);
    centred->setContentsMargins(0, 0, 0, 0);
    centred->addWidget(surface, 0, 0, Qt::AlignCenter);
}

void CMachineView::KeepDesign(Ui::KavrimDlg& controls)
{
    ui = &controls;
    surface->setFixedSize(designSize);
    designFont = surface->font();
    for (QWidget* control : surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        designGeometry.emplace_back(control, control->geometry());
}

void CMachineView::SetScale(qreal newScale)
{
    if (newScale == scale) return;
    scale = newScale;
    surface->setFixedSize(Scaled(QRect(QPoint(0, 0), designSize), scale).size());
    QFont font = designFont;
    font.setPointSizeF(designFont.pointSizeF() * scale);
    surface->setFont(font);
    for (const auto& [control, geometry] : designGeometry) control->setGeometry(Scaled(geometry, scale));
    for (CLedDisplay* display :
         std::initializer_list<CLedDisplay*>{ui->messageDisplay, ui->lamp1Display, ui->lamp2Display, ui->lamp3Display,
                                             ui->lamp4Display, ui->lamp5Display})
        display->SetCellScale(scale);
}

void CMachineView::PrepareAtScale(qreal screenRatio, CMachinePictures& pictures)
{
    const QPixmap separator = pictures.ForLabel(separatorPicture, screenRatio);
    ui->separatorAboveMessage->setPixmap(separator);
    ui->separatorBelowMessage->setPixmap(separator);
    ui->separatorBelowReels->setPixmap(separator);
    ui->banner->setPixmap(pictures.ForLabel(bannerPicture, screenRatio));

    surface->Prepare(screenRatio, scale);
}

qreal CMachineView::FittingScale() const
{
    QSize extra(0, unscaledAbove ? unscaledAbove->sizeHint().height() : 0);
    if (!fullScreen) extra = extra.grownBy(Frame());
    return LargestFittingScale(designSize, extra, window.screen()->availableGeometry().size());
}

qreal CMachineView::ChosenScale() const
{
    return ScaleForChoice(sizeChoice, FittingScale());
}

qreal CMachineView::FullScreenScale() const
{
    return LargestFittingScale(designSize, QSize(), window.screen()->geometry().size());
}

void CMachineView::KeepOnScreen()
{
    if (!window.isVisible()) return;
    // The size the layouts ask for, inner first: the window system may not have given it yet.
    cabinet->layout()->activate();
    window.layout()->activate();
    const QRect area = window.screen()->availableGeometry();
    const QMargins margins = Frame();
    const QRect frame(window.geometry().topLeft() - QPoint(margins.left(), margins.top()),
                      window.sizeHint().grownBy(margins));
    const QPoint to(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())),
                    std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
    // Placed by its client area: a widget's own move counts the frame it may not know yet.
    if (to != frame.topLeft()) window.setGeometry(QRect(to + QPoint(margins.left(), margins.top()), window.size()));
}

QMargins CMachineView::Frame() const
{
    // The window's own frame, as the window system last told it: a widget's frame geometry
    // can stay without its frame for good when it was asked before the frame came.
    const QWindow* handle = window.windowHandle();
    if (!window.isVisible() || !handle) return {};
    const QMargins frame = handle->frameMargins();
    // While the window manager puts the frame round it, the frame can be less than nothing.
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0) return {};
    return frame;
}

bool CMachineView::Framed() const
{
    return !Frame().isNull();
}

double CMachineView::LargestFittingScale(QSize design, QSize extra, QSize area)
{
    if (design.isEmpty()) return 1.0;
    const double across = double(area.width() - extra.width()) / design.width();
    const double down = double(area.height() - extra.height()) / design.height();
    // Whole per cent, rounded down; the small allowance keeps an exact fit from losing
    // a per cent to rounding.
    const double percent = std::floor(std::min(across, down) * 100.0 + 1e-6);
    return std::max(percent, 1.0) / 100.0;
}

double CMachineView::ScaleForChoice(int choice, double largestFitting)
{
    if (choice == fitToScreen) return largestFitting;
    const double wanted = choice > 0 ? choice / 100.0 : 1.0;  // no choice: 100 %
    return std::min(wanted, largestFitting);
}
