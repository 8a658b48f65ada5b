// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class CMachineView;
class CSettings;
class CSound;
class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QWidget;

// The volumes offered under "Sonido", loudest first, in per cent.
inline constexpr int soundVolumes[] = {100, 75, 50, 25};

// The main window's menu bar: "Opciones" (Velocidad, Contadores, Sonido, Tamaño, Pantalla
// completa, Grabar las partidas) and "Ayuda" (Cómo se juega, Acerca de Mirvo Slot), with F1, F10, F11 and M
// working anywhere in the window. The sound items act on the sound at once and keep the
// choice; "Grabar las partidas" keeps its choice and, as every other item, is handed to the
// window as a signal.
class CMenus : public QObject {
    Q_OBJECT

public:
    // Builds the menu bar for `window`; the kept sound choices are applied to `sound` now.
    // The size menu offers only the sizes that fit, as `view` reckons them.
    CMenus(QWidget& window, CSound& sound, CSettings& settings, const CMachineView& view);

    QMenuBar* Bar() const { return bar; }
    // "Pantalla completa", checked while the machine fills the screen.
    QAction* FullScreenAction() const { return fullScreenAction; }
    // "Grabar las partidas", checked while the game records its sessions; the choice is kept.
    QAction* RecordingAction() const { return recordingAction; }

signals:
    void SpeedChosen();
    void MetersChosen();
    void SizeChosen(int choice);  // app/SizeChoice.h; fitted to the screen and kept
    void FullScreenChosen();
    void RecordingChosen(bool on);
    void GuideChosen();
    void AboutChosen();

private:
    void AddSoundMenu(QMenu& options);
    void AddSizeMenu(QMenu& options);
    void UpdateSizeMenu();

    QWidget& window;
    CSound& sound;
    CSettings& settings;
    const CMachineView& view;
    QMenuBar* bar;
    QActionGroup* sizeActions = nullptr;
    QAction* fullScreenAction = nullptr;
    QAction* recordingAction = nullptr;
};
