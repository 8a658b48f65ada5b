// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CSettings.h"

#include <algorithm>
#include <iterator>

#include "app/SizeChoice.h"
#include "game/Pacing.h"

namespace {

const char* const windowSizeKey = "window/size";
const char* const fitToScreenValue = "fit";
const char* const soundEnabledKey = "sound/enabled";
const char* const soundVolumeKey = "sound/volume";
const char* const recordSessionsKey = "sessions/record";
const char* const reelSpeedKey = "reels/speed";

}  // namespace

CSettings::CSettings() : store(QSettings::NativeFormat, QSettings::UserScope, "kavrim", "kavrim") {}

int CSettings::WindowSize() const
{
    const QString value = store.value(windowSizeKey).toString();
    if (value == fitToScreenValue) return fitToScreen;
    bool number = false;
    const int percent = value.toInt(&number);
    if (!number) return noSizeChoice;
    for (int offered : sizeChoices)
        if (percent == offered) return percent;
    return noSizeChoice;
}

void CSettings::SetWindowSize(int choice)
{
    if (choice == noSizeChoice)
        store.remove(windowSizeKey);
    else if (choice == fitToScreen)
        store.setValue(windowSizeKey, fitToScreenValue);
    else
        store.setValue(windowSizeKey, choice);
    store.sync();
}

// What another version or a hand left there is made good: a volume that is no number is
// the loudest, one out of range the nearest end.
CSettings::Sound CSettings::SoundChoice() const
{
    Sound choice;
    choice.enabled = store.value(soundEnabledKey, choice.enabled).toBool();
    bool number = false;
    const int volume = store.value(soundVolumeKey, choice.volume).toInt(&number);
    if (number) choice.volume = std::clamp(volume, 0, 100);
    return choice;
}

void CSettings::SetSoundChoice(const Sound& choice)
{
    store.setValue(soundEnabledKey, choice.enabled);
    store.setValue(soundVolumeKey, choice.volume);
    store.sync();
}

bool CSettings::RecordsSessions() const
{
    return store.value(recordSessionsKey, true).toBool();
}

void CSettings::SetRecordsSessions(bool on)
{
    store.setValue(recordSessionsKey, on);
    store.sync();
}

// A speed that is no number or none the machine has counts as no choice.
std::optional<int> CSettings::ReelSpeed() const
{
    bool number = false;
    const int speed = store.value(reelSpeedKey).toInt(&number);
    if (!number || speed < 0 || speed >= static_cast<int>(std::size(frameStep))) return std::nullopt;
    return speed;
}

void CSettings::SetReelSpeed(int speed)
{
    store.setValue(reelSpeedKey, speed);
    store.sync();
}
