// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CKavrimDlg.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <ctime>

#include <string>

#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>

#include "app/CAboutDlg.h"
#include "app/CGuideWindow.h"
#include "app/CMetersWindow.h"
#include "app/CNoticeStrip.h"
#include "app/CSpeed.h"
#include "app/CloseFade.h"
#include "app/SoundSettings.h"
#include "app/TitleRoom.h"
#include "app/ToolTips.h"
#include "app/ValuesLocation.h"
#include "app/ValuesLog.h"
#include "app/WindowFlags.h"
#include "app/WindowScale.h"
#include "machine/Roll.h"
#include "machine/ValuesFile.h"
#include "platform/CRealFrameClock.h"
#include "resources/PictureIds.h"
#include "resources/Pictures.h"

namespace {

// The pictures of each group in the slot order the window has always kept them in: the base
// symbols from Orange to BlueBar and Bell last, the upper ones as their art was numbered.
constexpr int symbolSlots[baseSymbolCount] = {
    baseSymbolPicture[Orange],   baseSymbolPicture[Plum],       baseSymbolPicture[Grapes],
    baseSymbolPicture[Cherries], baseSymbolPicture[Watermelon], baseSymbolPicture[GreenBar],
    baseSymbolPicture[RedBar],   baseSymbolPicture[BlueBar],    baseSymbolPicture[Bell]};
constexpr int litSymbolSlots[baseSymbolCount] = {
    litBaseSymbolPicture[Orange],   litBaseSymbolPicture[Plum],       litBaseSymbolPicture[Grapes],
    litBaseSymbolPicture[Cherries], litBaseSymbolPicture[Watermelon], litBaseSymbolPicture[GreenBar],
    litBaseSymbolPicture[RedBar],   litBaseSymbolPicture[BlueBar],    litBaseSymbolPicture[Bell]};
constexpr int upperSymbolSlots[upperSymbolCount] = {upperSymbolPicture[BlueDollar],  upperSymbolPicture[RedDollar],
                                                    upperSymbolPicture[GreenDollar], upperSymbolPicture[Pouch],
                                                    upperSymbolPicture[Tree],        upperSymbolPicture[Spot],
                                                    upperSymbolPicture[Luck]};
constexpr int litUpperSymbolSlots[upperSymbolCount] = {
    litUpperSymbolPicture[BlueDollar], litUpperSymbolPicture[RedDollar], litUpperSymbolPicture[GreenDollar],
    litUpperSymbolPicture[Pouch],      litUpperSymbolPicture[Tree],      litUpperSymbolPicture[Spot],
    litUpperSymbolPicture[Luck]};
constexpr int upperStripSlots[3] = {spareUpperStripPicture, upperStripPicture[1], upperStripPicture[0]};
constexpr int payPanelSlots[baseSymbolCount] = {payPanelNoneLit, payPanelBonusLit, payPanel160Lit,
                                                payPanel240Lit,  payPanel400Lit,   payPanel800Lit,
                                                payPanel2000Lit, payPanel4000Lit,  payPanel8000Lit};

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

CKavrimDlg::CKavrimDlg(std::unique_ptr<CFrameClock> frameClock, QWidget* parent, const QString& namedValuesFile)
    : QDialog(parent),
      game(machine, reelSpeed, *this, Displays()),
      clock(std::move(frameClock)),
      valuesPath(ChooseValuesFile(namedValuesFile))
{
    valuesInStateFolder = namedValuesFile.isEmpty() && valuesPath == StateValuesFile();
    // A file size limit turns a save that would grow the values file into a failed write,
    // which the window reports, instead of a signal that ends the game.
    std::signal(SIGXFSZ, SIG_IGN);
    if (!clock) clock = std::make_unique<CRealFrameClock>();

    setWindowTitle("Mirvo Slot Machine");
    setWindowFlags(mainWindowFlags);

    cabinet = new CCabinet(this);
    surface = new CRetainedSurface(cabinet);
    ui.setupUi(surface);
    surface->setFixedSize(designSize);
    surface->fullRedraw = [this]() { OnPaint(); };
    designFont = surface->font();
    for (QWidget* control : surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        designGeometry.emplace_back(control, control->geometry());

    auto* centred = new QGridLayout(cabinet);
    centred->setContentsMargins(0, 0, 0, 0);
    centred->addWidget(surface, 0, 0, Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    BuildMenu();
    layout->setMenuBar(menuBar);
    noticeStrip = new CNoticeStrip(this);
    layout->addWidget(noticeStrip);
    layout->addWidget(cabinet);

    timer.setParent(this);
    connect(&timer, &QTimer::timeout, this, [this]() { OnTimer(); });
    ConnectButtons();

    icon = ApplicationIcon();
    SetUpToolTips(*this);
    OnInitDialog();
}

CKavrimDlg::~CKavrimDlg()
{
    timer.stop();
}

DisplaySet CKavrimDlg::Displays()
{
    DisplaySet set;
    set.messageDisplay = &messageDisplay;
    for (int i = 0; i < 5; ++i) set.lampDisplays[i] = &lampDisplays[i];
    set.prizeDisplay = &prizeDisplay;
    set.megapotDisplay = &megapotDisplay;
    set.bonusDisplay = &bonusDisplay;
    set.paidDisplay = &paidDisplay;
    set.playedDisplay = &playedDisplay;
    return set;
}

void CKavrimDlg::DoDataExchange()
{
    if (exchanged) return;
    exchanged = true;
    messageDisplay.Bind(ui.display1055);
    lampDisplays[0].Bind(ui.display1056);
    lampDisplays[1].Bind(ui.display1070);
    lampDisplays[2].Bind(ui.display1071);
    lampDisplays[3].Bind(ui.display1083);
    lampDisplays[4].Bind(ui.display1093);
    prizeDisplay.Bind(ui.display1057);
    megapotDisplay.Bind(ui.display1094);
    bonusDisplay.Bind(ui.display1058);
    paidDisplay.Bind(ui.display1095);
    playedDisplay.Bind(ui.display1096);
}

void CKavrimDlg::BuildMenu()
{
    menuBar = new QMenuBar(this);
    QMenu* options = menuBar->addMenu("&Opciones");
    connect(options->addAction("&Velocidad"), &QAction::triggered, this, [this]() { OnSpeedCommand(); });
    connect(options->addAction("&Contadores"), &QAction::triggered, this, [this]() { OnMetersCommand(); });
    AddSoundMenu(*options, *this, sound);
    BuildSizeMenu(options->addMenu("&Tamaño"));
    fullScreenAction = options->addAction("&Pantalla completa");
    fullScreenAction->setCheckable(true);
    fullScreenAction->setShortcut(Qt::Key_F11);
    addAction(fullScreenAction);  // F11 also where the menu bar is hidden
    connect(fullScreenAction, &QAction::triggered, this, [this]() { OnFullScreenCommand(); });

    QMenu* help = menuBar->addMenu("&Ayuda");
    QAction* howToPlay = help->addAction(QString::fromUtf8("&Cómo se juega"));
    howToPlay->setShortcut(QKeySequence(Qt::Key_F1));
    connect(howToPlay, &QAction::triggered, this, [this]() { OnGuideCommand(); });
    connect(help->addAction("&Acerca de Mirvo Slot"), &QAction::triggered, this, [this]() { OnAboutCommand(); });

    // F10 opens the first menu, as on other desktops.
    auto* menuKey = new QAction(this);
    menuKey->setShortcut(Qt::Key_F10);
    addAction(menuKey);
    connect(menuKey, &QAction::triggered, this, [this]() {
        if (menuBar->isVisible()) menuBar->setActiveAction(menuBar->actions().constFirst());
    });
}

void CKavrimDlg::BuildSizeMenu(QMenu* menu)
{
    sizeActions = new QActionGroup(this);
    auto add = [&](const QString& text, int choice) {
        QAction* item = menu->addAction(text);
        item->setCheckable(true);
        item->setData(choice);
        sizeActions->addAction(item);
        connect(item, &QAction::triggered, this, [this, choice]() { OnSizeCommand(choice); });
    };
    for (int percent : sizeChoices) add(QString("%1 %").arg(percent), percent);
    add("&Ajustado a la pantalla", CSettings::fitToScreen);
    connect(menu, &QMenu::aboutToShow, this, [this]() { UpdateSizeMenu(); });
}

// Sizes that do not fit the screen are not offered; the size in use is checked.
void CKavrimDlg::UpdateSizeMenu()
{
    const qreal fitting = FittingScale();
    int shown = sizeChoice;
    if (shown == CSettings::noChoice) shown = fitting >= 1.0 ? 100 : CSettings::fitToScreen;
    for (QAction* item : sizeActions->actions()) {
        const int choice = item->data().toInt();
        item->setEnabled(choice == CSettings::fitToScreen || choice / 100.0 <= fitting);
        item->setChecked(choice == shown);
    }
}

qreal CKavrimDlg::FittingScale() const
{
    QSize extra(0, menuBar->sizeHint().height());
    // The frame is known once the window manager has framed the window.
    if (isVisible() && !fullScreen) extra += frameGeometry().size() - geometry().size();
    return LargestFittingScale(designSize, extra, screen()->availableGeometry().size());
}

qreal CKavrimDlg::ChosenScale() const
{
    return ScaleForChoice(sizeChoice, FittingScale());
}

void CKavrimDlg::OnSizeCommand(int choice)
{
    sizeChoice = choice;
    settings.SetWindowSize(choice);
    if (fullScreen) return;
    ApplyScale(ChosenScale());
    KeepOnScreen();
}

// A window grown in place can reach past the screen's edge: it moves back as far as it
// must, and no further.
void CKavrimDlg::KeepOnScreen()
{
    if (!isVisible()) return;
    layout()->activate();
    const QRect area = screen()->availableGeometry();
    QRect frame = frameGeometry();
    frame.setSize(size() + (frame.size() - geometry().size()));
    const QPoint to(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())),
                    std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
    if (to != frame.topLeft()) move(to);
}

void CKavrimDlg::OnFullScreenCommand()
{
    fullScreen = !fullScreen;
    fullScreenAction->setChecked(fullScreen);
    if (fullScreen) {
        // The window lets go of its fixed size; the cabinet centres the machine on black.
        layout()->setSizeConstraint(QLayout::SetNoConstraint);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        menuBar->hide();
        ApplyScale(LargestFittingScale(designSize, QSize(), screen()->geometry().size()));
        showFullScreen();
    } else {
        showNormal();
        menuBar->show();
        ApplyScale(ChosenScale());
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
}

void CKavrimDlg::ApplyScale(qreal scale)
{
    if (scale != machineScale) {
        machineScale = scale;
        surface->setFixedSize(Scaled(QRect(QPoint(0, 0), designSize), scale).size());
        QFont font = designFont;
        font.setPointSizeF(designFont.pointSizeF() * scale);
        surface->setFont(font);
        for (const auto& [control, geometry] : designGeometry) control->setGeometry(Scaled(geometry, scale));
        for (CLedDisplay* display : std::initializer_list<CLedDisplay*>{ui.display1055, ui.display1056, ui.display1070,
                                                                        ui.display1071, ui.display1083, ui.display1093})
            display->SetCellScale(scale);
    }
    LoadPictures(devicePixelRatioF());
    surface->RequestFullRedraw();
}

void CKavrimDlg::ConnectButtons()
{
    connect(ui.playButton, &QPushButton::clicked, this, [this]() { game.OnPlay(); });
    connect(ui.collectButton, &QPushButton::clicked, this, [this]() { game.OnCollect(); });
    connect(ui.reel1Button, &QPushButton::clicked, this, [this]() { game.OnReelButton(1); });
    connect(ui.reel2Button, &QPushButton::clicked, this, [this]() { game.OnReelButton(2); });
    connect(ui.reel3Button, &QPushButton::clicked, this, [this]() { game.OnReelButton(3); });
    connect(ui.upperButton, &QPushButton::clicked, this, [this]() { game.OnUpperButton(); });
}

void CKavrimDlg::OnInitDialog()
{
    DoDataExchange();
    // The window manager owns the system menu here: no about item is added to it.
    setWindowIcon(icon);

    LoadAndVerifyValues();
    SeedRoll(static_cast<unsigned int>(std::time(nullptr)));

    sizeChoice = settings.WindowSize();
    ApplyScale(ChosenScale());
    reelSpeed = 0;
    game.SetUpDisplays();
    EnableGameButtons(false);
    game.RefreshDisplays();
    game.ShowGreeting();
    StartTimer(2000);
    HideAuxiliaryControls();
}

void CKavrimDlg::LoadAndVerifyValues()
{
    std::string why;
    const QByteArray path = QFile::encodeName(valuesPath);
    if (LoadValues(machine, path.constData(), &why) == ValuesLoad::Unusable) {
        // Nothing was read: the machine starts new, and whatever stands there stays as it is.
        valuesUsable = false;
        CountersCannotBeKept(QString::fromLocal8Bit(why.c_str()));
    } else {
        qCDebug(kavrimValues, "counters kept in %s", path.constData());
    }
    if (!machine.VerifyValues()) {
        QMessageBox box(QMessageBox::NoIcon, "kavrim", QString::fromUtf8("Manipulación en valores internos"),
                        QMessageBox::Ok, this);
        box.setWindowFlags(boxFlags);
        box.exec();
    }
}

void CKavrimDlg::CountersCannotBeKept(const QString& why)
{
    valuesSaveWorks = false;
    if (why != valuesFailure) {
        valuesFailure = why;
        qCWarning(kavrimValues, "the counters cannot be kept in %s: %s", qPrintable(valuesPath), qPrintable(why));
    }
    QString shown = valuesPath;
    const QString home = QDir::homePath();
    if (shown.startsWith(home + '/')) shown.replace(0, home.size(), "~");
    noticeStrip->Tell(QString::fromUtf8("No se pueden guardar los contadores en %1").arg(shown),
                      QString("%1: %2").arg(valuesPath, why));
}

void CKavrimDlg::LoadPictures(qreal screenRatio)
{
    // Made at the machine's scale as well, so that a larger machine is drawn, not stretched.
    const qreal ratio = screenRatio * machineScale;
    auto load = [&](QPixmap* pictures, const int* resources, int count) {
        for (int i = 0; i < count; ++i) {
            pictures[i] = RenderPicture(resources[i], ratio);
            picturesById[resources[i]] = &pictures[i];
        }
    };
    load(symbolPictures, symbolSlots, baseSymbolCount);
    load(stripPictures, baseStripPicture, 3);
    load(upperSymbolPictures, upperSymbolSlots, upperSymbolCount);
    load(upperStripPictures, upperStripSlots, 3);
    load(litSymbolPictures, litSymbolSlots, baseSymbolCount);
    load(litUpperSymbolPictures, litUpperSymbolSlots, upperSymbolCount);
    load(&lampOffPicture, &::lampOffPicture, 1);
    load(&lampOnPicture, &::lampOnPicture, 1);
    load(payLineMarkerPictures, payLineMarkerPicture, 2);
    load(payPanelPictures, payPanelSlots, baseSymbolCount);

    // The labels show their pictures at the screen's ratio: machineScale times larger.
    auto onLabel = [&](int resource) {
        QPixmap picture = RenderPicture(resource, ratio);
        picture.setDevicePixelRatio(screenRatio);
        return picture;
    };
    const QPixmap separator = onLabel(separatorPicture);
    ui.separatorAboveMessage->setPixmap(separator);
    ui.separatorBelowMessage->setPixmap(separator);
    ui.separatorBelowReels->setPixmap(separator);
    ui.banner->setPixmap(onLabel(bannerPicture));

    surface->Prepare(screenRatio, machineScale);
}

void CKavrimDlg::HideAuxiliaryControls()
{
    for (QWidget* placeholder : std::initializer_list<QWidget*>{
             ui.edit1020,  ui.edit1021,  ui.edit1022,  ui.edit1023, ui.edit1043, ui.edit1044, ui.edit1048, ui.edit1049,
             ui.edit1060,  ui.edit1061,  ui.edit1062,  ui.edit1063, ui.edit1064, ui.edit1065, ui.edit1066, ui.edit1067,
             ui.edit1068,  ui.edit1072,  ui.edit1073,  ui.edit1074, ui.edit1045, ui.edit1078, ui.edit1079, ui.edit1080,
             ui.edit1084,  ui.edit1085,  ui.edit1086,  ui.edit1087, ui.edit1088, ui.edit1089, ui.edit1090, ui.edit1091,
             ui.edit1092,  ui.edit1075,  ui.edit1076,  ui.edit1077, ui.edit1081, ui.edit1082, ui.edit1050, ui.label1046,
             ui.label1047, ui.label1051, ui.label1052, ui.label1053})
        placeholder->hide();
}

void CKavrimDlg::OnTimer()
{
    game.OnTimer();
}

// The full redraw from the machine, when the window is first shown or restored. Lit cells,
// lines and lamps are not restored; the pay panel's blink moves on one step.
void CKavrimDlg::OnPaint()
{
    game.DrawWholeMachine();
}

void CKavrimDlg::OnSpeedCommand()
{
    CSpeed dialog(this);
    dialog.speedChoice = reelSpeed;
    dialog.exec();
    reelSpeed = dialog.speedChoice;  // unchanged unless "OK" stored a new choice
}

void CKavrimDlg::OnAboutCommand()
{
    CAboutDlg dialog(RenderPicture(aboutPicture, devicePixelRatioF()), this);
    sound.Play("about.wav", CSound::Loop);
    dialog.exec();
    sound.Stop();
}

void CKavrimDlg::OnGuideCommand()
{
    if (!guide) guide = new CGuideWindow(this);
    guide->show();
    guide->raise();
    guide->activateWindow();
}

void CKavrimDlg::OnMetersCommand()
{
    if (!meters) meters = new CMetersWindow(*this);
    meters->show();
    meters->raise();
    meters->activateWindow();
}

void CKavrimDlg::OnCloseWindow()
{
    const FadeWay fade = FadeWayOfPlatform();
    if (fade == FadeWay::Opacity) setWindowOpacity(1.0);
    QMessageBox farewell(QMessageBox::Information, windowTitle(), "Gracias por jugar!", QMessageBox::Ok, this);
    farewell.setWindowFlags(boxFlags);
    MakeRoomForTitle(farewell);
    farewell.exec();

    // The game is over for the player: no tick runs behind a window that is fading away.
    timer.stop();
    FadeOut(*this, fadeStepMilliseconds, fade);
    ReleasePictures();
}

void CKavrimDlg::ReleasePictures()
{
    picturesById.clear();  // nothing more is drawn from here on
    auto release = [](auto& group) {
        for (QPixmap& picture : group) picture = QPixmap();
    };
    release(symbolPictures);
    release(stripPictures);
    release(upperSymbolPictures);
    release(upperStripPictures);
    release(litSymbolPictures);
    release(litUpperSymbolPictures);
    release(payPanelPictures);
    release(payLineMarkerPictures);
    lampOffPicture = QPixmap();
    lampOnPicture = QPixmap();
}

void CKavrimDlg::closeEvent(QCloseEvent* event)
{
    OnCloseWindow();
    QDialog::closeEvent(event);
}

// A focused button takes Enter itself and presses. Enter that reaches the window ends it,
// as Escape does, at once and without a farewell.
void CKavrimDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            accept();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void CKavrimDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized))
        surface->RequestFullRedraw();
}

void CKavrimDlg::DrawPicture(int resource, int x, int y)
{
    auto found = picturesById.find(resource);
    if (found == picturesById.end()) return;
    surface->Draw(*found->second, QPoint(x, y), true);
}

void CKavrimDlg::DrawStripWindow(int resource, int offset, int x, int y)
{
    auto found = picturesById.find(resource);
    if (found == picturesById.end()) return;
    // Shown by the frame clock at the screen's pace, not frame by frame.
    surface->DrawPart(*found->second, QRect(0, offset, 90, 180), QPoint(x, y), false);
}

void CKavrimDlg::FrameDone(int microseconds)
{
    if (clock->FrameDone(microseconds)) surface->Flush();
}

std::time_t CKavrimDlg::CurrentSeconds()
{
    return std::time(nullptr);
}

void CKavrimDlg::PlaySound(const char* file, SoundMode mode)
{
    // A sound the player waits for holds the window: everything drawn and every display
    // changed before it goes on screen first. The displays only schedule their repaints, so
    // the whole window is repainted, not just the pictures drawn since the last flush.
    if (mode == SoundMode::Sync) {
        surface->Flush();
        repaint();
    }
    PlayWave(file, mode);
}

void CKavrimDlg::PlayWave(const char* file, CSound::Mode mode)
{
    sound.Play(file, mode);
}

void CKavrimDlg::StopSound()
{
    sound.Stop();
}

void CKavrimDlg::StartTimer(int periodMs)
{
    timer.start(periodMs);
}

void CKavrimDlg::StopTimer()
{
    timer.stop();
}

void CKavrimDlg::EnablePlayButton(bool enable)
{
    // Disabling the focused button hands the focus on to "COBRAR"; a player pressing Space
    // to play again must find it back on "JUGAR".
    if (!enable) playHadFocus = ui.playButton->hasFocus();
    ui.playButton->setEnabled(enable);
    if (enable && playHadFocus) ui.playButton->setFocus();
}

void CKavrimDlg::EnableGameButtons(bool enable)
{
    for (QPushButton* button :
         {ui.playButton, ui.upperButton, ui.collectButton, ui.reel1Button, ui.reel2Button, ui.reel3Button})
        button->setEnabled(enable);
}

void CKavrimDlg::SetReelButtonCaptions(const char* caption)
{
    const QString text = QString::fromLocal8Bit(caption);
    for (QPushButton* button : {ui.reel1Button, ui.reel2Button, ui.reel3Button}) button->setText(text);
}

void CKavrimDlg::SaveValues()
{
    if (!valuesUsable) {
        machine.ComputeCheckValue();  // as a save would; the file itself is left alone
        return;
    }
    // The state folder is the desktop's: it is made when the counters are first kept there.
    if (valuesInStateFolder) QDir().mkpath(QFileInfo(valuesPath).path());
    std::string why;
    if (!::SaveValues(machine, QFile::encodeName(valuesPath).constData(), &why)) {
        CountersCannotBeKept(QString::fromLocal8Bit(why.c_str()));
        return;
    }
    if (!valuesSaveWorks) {
        qCInfo(kavrimValues, "the counters are kept in %s again", qPrintable(valuesPath));
        valuesSaveWorks = true;
        valuesFailure.clear();
        noticeStrip->Withdraw();
    }
}
