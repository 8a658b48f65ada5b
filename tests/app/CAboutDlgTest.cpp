// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include "app/CAboutDlg.h"

TEST(CAboutDlg, ShowsTheNameTheVersionAndThePicture)
{
    QPixmap picture(125, 94);
    picture.fill(Qt::red);
    CAboutDlg dialog(picture);
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Acerca de Mirvo Slot"));

    QStringList texts;
    const QLabel* pictureLabel = nullptr;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->pixmap().isNull())
            pictureLabel = label;
        else
            texts << label->text();
    }
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Mirvo Slot Machine  ")));  // two trailing spaces
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Versión 1.2 (Julio 2002)")));
    ASSERT_NE(pictureLabel, nullptr);
    EXPECT_EQ(pictureLabel->geometry(), QRect(17, 28, 125, 94));
}

TEST(CAboutDlg, AceptarEndsIt)
{
    CAboutDlg dialog{QPixmap()};
    dialog.show();
    QPushButton* accept = nullptr;
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->text() == "Aceptar") accept = b;
    ASSERT_NE(accept, nullptr);
    QTest::mouseClick(accept, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}
