// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CGuideWindow.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/GuidePage.h"
#include "resources/Pictures.h"

CGuideWindow::CGuideWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser(new QTextBrowser(this))
{
    setWindowTitle(tr("Cómo se juega"));
    browser->setOpenLinks(false);
    browser->setLineWrapMode(QTextEdit::WidgetWidth);

    auto* close = new QDialogButtonBox;
    connect(close->addButton(tr("Cerrar"), QDialogButtonBox::RejectRole), &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser);
    layout->addWidget(close);

    // A comfortable reading size in the font's own measure, so it grows with the font.
    const QFontMetrics metrics(font());
    resize(metrics.averageCharWidth() * 100, metrics.height() * 40);
    LoadPage();
}

void CGuideWindow::LoadPage()
{
    const qreal ratio = devicePixelRatioF();
    if (ratio == loadedRatio) return;
    loadedRatio = ratio;

    const GuidePage page = MakeGuidePage();
    QTextDocument* document = browser->document();
    for (const GuidePage::Picture& picture : page.pictures) {
        // Made at the size it is shown, in device pixels, so that the screen never scales
        // it. A painter draws at no less than one device pixel per logical pixel, so a
        // picture shown smaller than that is drawn at that and scaled down smoothly.
        const qreal wanted = ratio * picture.scale;
        QPixmap pixmap = RenderPicture(picture.id, std::max<qreal>(1.0, wanted));
        if (wanted < 1.0)
            pixmap = pixmap.scaled((QSizeF(PictureSize(picture.id)) * wanted).toSize(), Qt::IgnoreAspectRatio,
                                   Qt::SmoothTransformation);
        pixmap.setDevicePixelRatio(ratio);
        document->addResource(QTextDocument::ImageResource, QUrl(picture.name), pixmap);
    }
    const int scroll = browser->verticalScrollBar()->value();
    browser->setHtml(page.html);
    browser->verticalScrollBar()->setValue(scroll);
}

void CGuideWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    LoadPage();
}
