// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/SoundSettings.h"

#include <algorithm>

#include <QActionGroup>
#include <QMenu>
#include <QSettings>

#include "platform/CSound.h"

namespace {

// Keeps the sound choices in QSettings and offers them in a menu. Stored values go to the sound
// object first, the menu takes its ticks from that object, and each change by the player goes to
// it and is then saved.
constexpr const char* enabledKey = "sound/enabled";
constexpr const char* volumeKey = "sound/volume";

}  // namespace

SoundSettings SoundSettings::Load()
{
    QSettings store("kavrim", "kavrim");
    SoundSettings settings;
    settings.enabled = store.value(enabledKey, settings.enabled).toBool();
    bool number = false;
    // Text that is no number leaves the default of 100; a number out of range is clamped, so 250
    // becomes 100.
    const int volume = store.value(volumeKey, settings.volume).toInt(&number);
    if (number) settings.volume = std::clamp(volume, 0, 100);
    return settings;
}

void SoundSettings::Save() const
{
    QSettings store("kavrim", "kavrim");
    store.setValue(enabledKey, enabled);
    store.setValue(volumeKey, volume);
}

void AddSoundMenu(QMenu& options, QWidget& window, CSound& sound)
{
    const SoundSettings kept = SoundSettings::Load();
    sound.SetEnabled(kept.enabled);
    sound.SetVolume(kept.volume);
    // Saves both values as the sound object holds them, so changing one doesn't lose the other.
    auto keep = [&sound]() { SoundSettings{sound.Enabled(), sound.Volume()}.Save(); };

    QMenu* menu = options.addMenu("Sonido");
    QAction* on = menu->addAction("Activado");
    on->setCheckable(true);
    // Set before toggled is connected, so showing the kept state doesn't save it again.
    on->setChecked(sound.Enabled());
    on->setShortcut(Qt::Key_M);
    // The key works wherever the focus is in the window, the menu closed.
    window.addAction(on);
    QObject::connect(on, &QAction::toggled, &window, [&sound, keep](bool checked) {
        sound.SetEnabled(checked);
        keep();
    });

    menu->addSeparator();
    auto* volumes = new QActionGroup(menu);
    for (int percent : soundVolumes) {
        QAction* level = menu->addAction(QString("Volumen %1 %").arg(percent));
        level->setCheckable(true);
        level->setActionGroup(volumes);
        level->setChecked(percent == sound.Volume());
        // triggered fires only for the level picked; toggled would also fire for the one the group
        // unticks.
        QObject::connect(level, &QAction::triggered, &window, [&sound, keep, percent]() {
            sound.SetVolume(percent);
            keep();
        });
    }
}
