// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CMenus.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "app/CMachineView.h"
#include "app/CSettings.h"
#include "platform/CSound.h"

CMenus::CMenus(QWidget& window, CSound& sound, CSettings& settings, const CMachineView& view)
    : QObject(&window), window(window), sound(sound), settings(settings), view(view), bar(new QMenuBar(&window))
{
    QMenu* options = bar->addMenu(tr("&Opciones"));
    connect(options->addAction(tr("&Velocidad")), &QAction::triggered, this, &CMenus::SpeedChosen);
    connect(options->addAction(tr("&Contadores")), &QAction::triggered, this, &CMenus::MetersChosen);
    AddSoundMenu(*options);
    AddSizeMenu(*options);
    fullScreenAction = options->addAction(tr("&Pantalla completa"));
    fullScreenAction->setCheckable(true);
    fullScreenAction->setShortcut(Qt::Key_F11);
    window.addAction(fullScreenAction);  // F11 also where the menu bar is hidden
    connect(fullScreenAction, &QAction::triggered, this, &CMenus::FullScreenChosen);
    recordingAction = options->addAction(tr("&Grabar las partidas"));
    recordingAction->setCheckable(true);
    recordingAction->setChecked(settings.RecordsSessions());
    connect(recordingAction, &QAction::toggled, this, [this](bool on) {
        this->settings.SetRecordsSessions(on);
        emit RecordingChosen(on);
    });

    QMenu* help = bar->addMenu(tr("&Ayuda"));
    QAction* howToPlay = help->addAction(tr("&Cómo se juega"));
    howToPlay->setShortcut(QKeySequence(Qt::Key_F1));
    connect(howToPlay, &QAction::triggered, this, &CMenus::GuideChosen);
    connect(help->addAction(tr("&Acerca de Mirvo Slot")), &QAction::triggered, this, &CMenus::AboutChosen);

    // F10 opens the first menu, as on other desktops.
    auto* menuKey = new QAction(&window);
    menuKey->setShortcut(Qt::Key_F10);
    window.addAction(menuKey);
    connect(menuKey, &QAction::triggered, this, [this]() {
        if (bar->isVisible()) bar->setActiveAction(bar->actions().constFirst());
    });
}

// "Sonido": sound on or off (also the key M anywhere in the window) and the volume.
void CMenus::AddSoundMenu(QMenu& options)
{
    const CSettings::Sound kept = settings.SoundChoice();
    sound.SetEnabled(kept.enabled);
    sound.SetVolume(kept.volume);
    auto keep = [this]() { settings.SetSoundChoice({sound.Enabled(), sound.Volume()}); };

    QMenu* menu = options.addMenu(tr("&Sonido"));
    QAction* on = menu->addAction(tr("&Activado"));
    on->setCheckable(true);
    on->setChecked(sound.Enabled());
    on->setShortcut(Qt::Key_M);
    // The key works wherever the focus is in the window, the menu closed.
    window.addAction(on);
    connect(on, &QAction::toggled, this, [this, keep](bool checked) {
        sound.SetEnabled(checked);
        keep();
    });

    menu->addSeparator();
    auto* volumes = new QActionGroup(menu);
    for (int percent : soundVolumes) {
        QAction* level = menu->addAction(tr("Volumen %1 %").arg(percent));
        level->setCheckable(true);
        level->setActionGroup(volumes);
        level->setChecked(percent == sound.Volume());
        connect(level, &QAction::triggered, this, [this, keep, percent]() {
            sound.SetVolume(percent);
            keep();
        });
    }
}

void CMenus::AddSizeMenu(QMenu& options)
{
    QMenu* menu = options.addMenu(tr("&Tamaño"));
    sizeActions = new QActionGroup(this);
    auto add = [&](const QString& text, int choice) {
        QAction* item = menu->addAction(text);
        item->setCheckable(true);
        item->setData(choice);
        sizeActions->addAction(item);
        connect(item, &QAction::triggered, this, [this, choice]() { emit SizeChosen(choice); });
    };
    for (int percent : sizeChoices) add(tr("%1 %").arg(percent), percent);
    add(tr("&Ajustado a la pantalla"), fitToScreen);
    connect(menu, &QMenu::aboutToShow, this, [this]() { UpdateSizeMenu(); });
}

// Sizes that do not fit the screen are not offered; the size in use is checked.
void CMenus::UpdateSizeMenu()
{
    const qreal fitting = view.FittingScale();
    int shown = view.SizeChoice();
    if (shown == noSizeChoice) shown = fitting >= 1.0 ? 100 : fitToScreen;
    for (QAction* item : sizeActions->actions()) {
        const int choice = item->data().toInt();
        item->setEnabled(choice == fitToScreen || choice / 100.0 <= fitting);
        item->setChecked(choice == shown);
    }
}
