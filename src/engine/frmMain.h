#pragma once
// The main window: it owns the game state, the scene, the overlays, the lights, the frame count and the
// timers, and its load handler runs the whole game. Its routines live in the folder of the subsystem
// they belong to (Render in engine/, InitGeometry in scene/, PanStep in game/); what it declares here is
// of this folder or below, so those folders build on it and it on none of them.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include <string>

#include "audio/modDirectShow.h"
#include "config/Audits.h"
#include "config/ControllerSettings.h"
#include "config/DisplaySettings.h"
#include "config/OperatorSettings.h"
#include "config/Settings.h"
#include "engine/DirectXObjects.h"
#include "engine/GameState.h"
#include "engine/PanelWindow.h"
#include "engine/SceneTables.h"
#include "engine/View.h"
#include "platform/gfx/D3DTypes.h"
#include "platform/input/DirectInput.h"
#include "platform/input/Joysticks.h"
#include "platform/random/RandomGenerator.h"
#include "platform/window/Timers.h"
#include "platform/window/Window.h"

// What the main window uses and others own: the settings, the controller, cabinet, display and operator
// settings and the machine's name (read only), the audits, the graphics objects, the sound channels and the camera records.
struct frmMainParts {
    const config::Settings& settings;
    const config::ControlsSettings& controls;
    const config::CabinetSettings& cabinet;
    const config::DisplaySettings& display;
    const config::OperatorSettings& operatorSettings;
    const std::string& gameName;
    config::Audits& audits;
    engine::DirectXObjects& dx;
    modDirectShow::Channels& channels;
    engine::CameraRecords& cameras;
};

class frmMain {
public:
    // The timers run on `timers`; the window is made by Show (none in tests that never show it).
    frmMain(window::TimerSet& timers, const frmMainParts& parts);
    ~frmMain();
    frmMain(const frmMain&) = delete;
    frmMain& operator=(const frmMain&) = delete;

    // Shows the window; the first call runs Form_Load, later calls do nothing.
    void Show();
    void Form_Load();
    // The machine as attract mode first shows it, its prompt lit, drawn at the back buffer's size into a
    // window that is never shown; the device and the window are released again. An empty picture when the
    // device could not be set up; throws platform::PlatformError as the game's own start does.
    gfx::Image DrawAttractPicture();

    // Frame loop.
    bool deviceReady = false;
    uint32_t fpsTickStart = 0;
    int32_t fpsFrameCount = 0;
    int16_t framesPerSecond = 0;
    gfx::Vector3 wheelSpinAxis{0, 1, 0};
    gfx::Vector3 signSpinAxis{0, 0, 1};
    // The frames-per-second count of one pass of the frame loop, and with show_stats its figures.
    void CountFrame();
    // With show_stats: the time from one pass's present to the next, and the age of the last key going down
    // from the event step that read it to the present of the frame drawn after it; their line is made
    // again every kStatsEveryMs.
    static constexpr uint32_t kStatsEveryMs = 500;
    uint32_t frameEndedAt = 0, frameMs = 0, statsBuiltAt = 0;
    std::optional<uint32_t> keyReadAt, keyAgeMs;
    void TimeFrame();
    std::string StatsText() const;

    // Graphics device and render states.
    bool Initialise();
    bool SetupLights();
    void SetWorld(int16_t world);
    void SetAlpha(int16_t selection);
    std::array<gfx::Light, 5> sceneLights{};

    // Drawing.
    void Render();
    void RenderHud();
    // The notice, drawn last: after a screenshot due has been taken, so that it is never in one.
    void RenderNotice();
    bool screenshotDue = false;

    // Text over the picture (ScreenText.cpp, in scene/).
    static constexpr uint32_t kNoticeMs = 2000;
    // Shows the text in a line over the picture, above the prompts, for lastsMs; a newer one replaces it.
    void ShowNotice(const std::string& text, uint32_t lastsMs = kNoticeMs);
    // With key_hints on, makes attract mode's line of the keys as they are bound.
    void BuildKeyHint();
    // The line of StatsText at the top of the screen.
    void BuildStats();

    // Scene.
    bool InitGeometry();
    engine::SceneTables scene;
    engine::Overlays overlays;

    // Game state and its timers.
    engine::GameState game;
    platform::RandomGenerator random;
    void InsertCoin();
    // A credit: in attract mode the card comes and the way back to attract mode is timed.
    void GiveCredit();
    void RequestStart();
    void Start1PGame();
    void KillEngine();
    void TimWaitToSignal_Timer();
    void timRndCar_Timer();
    void timAccelCar_Timer();
    void timBacktoAttract_Timer();
    void Timer2_Timer();
    void timreplayloop_Timer();
    void updateScoreBoard();
    void UpdateSign();
    // The music plays at its level in a game, and in attract mode at the operator's share of it, or not at
    // all in the quiet hours.
    void UpdateMusicVolume();
    // The local time of day in minutes after midnight; tests put a stand-in here.
    std::function<int()> localMinuteOfDay;

    // The audits: this machine's counts; the time since the last count added to attract mode's or the
    // games'; the counts written to their file (a failure named on standard error).
    config::MachineAudits& Tally();
    void CountTime();
    void SaveAudits();

    // The service screen (Service.cpp): the service key opens it over the game, held where it is, and
    // closes it again; while it is open the start key held two seconds resets the audits, and only the
    // exit key and the display's keys do what they always do. True when the key was the screen's.
    bool serviceOpen = false;
    bool ServiceKeyDown(uint16_t keyCode);
    bool ServiceKeyUp(uint16_t keyCode);
    void OpenService();
    void CloseService();
    void HoldGameTimers(bool held);
    void ResetAudits();
    // What the screen lists: this machine's audits and the operator settings.
    std::vector<std::string> ServiceLines();
    // Draws the list into the texture, over the middle of the screen.
    void ShowServiceLines();
    std::shared_ptr<gfx::Texture> serviceTexture;
    engine::Quad serviceQuad{};

    // Cameras.
    void SetupCameras();
    // The preset of a view: "attractmode" (and any name it does not know), "icard", "p1down", "p1up", "p1top".
    const engine::Camera& CameraPreset(const std::string& viewName) const;
    // Places the camera on the record at once and sets the view transform.
    void SetCamera(const engine::Camera& camera);
    // Starts the camera's glide towards a view's preset: a pan that is moving turns toward it.
    void PanTo(const std::string& viewName);
    void PanStep();

    // The window on its screen (Display.cpp).
    window::ScreenMode screenMode = window::ScreenMode::Windowed;
    int screenIndex = 0;
    // Where the window shows in the mode: on the chosen screen.
    window::Placement PlacementFor(window::ScreenMode mode) const;
    // Shows the window in the mode on the chosen screen.
    void PlaceWindow(window::ScreenMode mode);
    // With remember_window, writes the window's size and place into the extra settings file (windowed only).
    void RememberWindow();
    // The pointer is hidden over the window in fullscreen and during a ride.
    void UpdateCursor();
    // Alt+Enter going down switches between the window and fullscreen; the screenshot key coming up has
    // one taken of the next frame. A key that a binding holds is the binding's. True when the key was one of these.
    bool DisplayKeyDown(uint16_t keyCode, uint16_t shift);
    bool DisplayKeyUp(uint16_t keyCode, uint16_t shift);
    bool BindingHolds(uint16_t keyCode) const;
    bool fullscreenKeyHeld = false;
    // Writes the frame as the window shows it to a PNG file in the screenshot folder and names it on
    // standard output and in a notice.
    void TakeScreenshot();

    // The cabinet's further screens (Panels.cpp), open when the display settings ask for them: the backglass
    // shows the upper panel's picture (its own in attract mode, else the roulette's frame), the marquee the
    // sign's picture.
    std::unique_ptr<engine::PanelWindow> backglassWindow;
    std::unique_ptr<engine::PanelWindow> marqueeWindow;
    void OpenPanels();
    void ShowPanels();

    // Keys and mouse.
    // The keys and the close box of the game's windows.
    window::KeyHandlers GameKeys();
    void Form_KeyDown(uint16_t keyCode, uint16_t shift);
    void Form_KeyUp(uint16_t keyCode, uint16_t shift);
    void InitMouse();
    void DirectXEvent8_DXCallback(int32_t eventId);
    std::unique_ptr<input::DirectInput8> directInput;
    std::unique_ptr<input::MouseDevice> mouseDevice;
    int32_t mouseEvent = 0;
    // One step of the steering wheel as a steering key makes it (-1 left, +1 right); only during a ride.
    void SteerStep(int direction);
    // The view key's view cycle.
    void ChangeView();

    // Joysticks, wheels and gamepads: opened by InitControllers, their events handled by JoystickInput.
    void InitControllers();
    void JoystickInput(const input::JoystickEvent& event);
    void SteerAtRate();
    std::unique_ptr<input::Joysticks> joysticks;

    window::PeriodicTimer timpan;
    window::PeriodicTimer TimWaitToSignal;
    window::PeriodicTimer timRndCar;
    window::PeriodicTimer timAccelCar;
    window::PeriodicTimer timBacktoAttract;
    window::PeriodicTimer Timer2;
    window::PeriodicTimer timreplayloop;
    window::PeriodicTimer timSteer;     // while a stick or d-pad is out of its centre
    window::PeriodicTimer timExitHold;  // the two seconds an exit must be held
    window::PeriodicTimer timServiceReset;  // the two seconds start is held on the service screen

    std::unique_ptr<window::Window> window;

    // Ends the process with the status; tests put a stand-in here.
    std::function<void(int status)> endProgram;

private:
    const config::Settings& settings;
    const config::DisplaySettings& display;
    const config::OperatorSettings& operatorSettings;
    const std::string& gameName;
    config::Audits& audits;
    engine::DirectXObjects& dx;
    modDirectShow::Channels& channels;
    engine::CameraRecords& cameras;
    const config::ControlsSettings& controls;
    const config::CabinetSettings& cabinet;
    window::Clock& clock_;

    // Who holds an exit: a device and what it holds (the keyboard is device -1). The program ends when
    // the set has not been empty for two seconds.
    using Holder = std::pair<int32_t, int>;
    void HoldExit(Holder holder, bool held);
    std::set<Holder> exitHolders_;
    // Steering from devices: the deflection of each rate source (a device and its axis, stick or d-pad),
    // the turn they have made since the last step and when it was last counted; the angle from its centre
    // at which a wheel made its last step.
    std::map<Holder, double> rateDeflection_;
    double rateTurn_ = 0;
    uint32_t rateTick_ = 0;
    double steppedAngle_ = 0;
    std::map<int32_t, std::set<int>> padButtonsHeld_;
    void SteerTo(double angle);
    void SetRateDeflection(Holder source, double deflection);
    void PadButton(const input::JoystickEvent& event);
    void BoundButton(const input::JoystickEvent& event);
    bool loaded_ = false;
    std::optional<int32_t> musicLevel_;  // the level last given to the loaded music
    uint32_t timeCounted_ = 0;           // the clock when CountTime last counted
};
