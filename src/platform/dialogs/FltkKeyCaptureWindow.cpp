// The key-capture window built from FLTK widgets.

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Double_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "platform/dialogs/DialogStyle.h"
#include "platform/dialogs/KeyCaptureWindow.h"
#include "platform/window/VirtualKeys.h"

namespace dialogs {

namespace {

constexpr int kClientWidth = 224;
constexpr int kClientHeight = 118;
constexpr int kLabelPointSize = 24;
constexpr int kLabelMargin = 16;  // left and right of a label as wide as the window
constexpr const char* kCaption = "Press The Key For:  ";

// A window that takes every key itself, Escape and Tab included, and passes it on as a virtual-key code.
class KeyTakingWindow final : public Fl_Double_Window {
public:
    KeyTakingWindow(int x, int y, int w, int h, const char* caption, const KeyCaptureEvents& events)
        : Fl_Double_Window(x, y, w, h, caption), events_(events) {}

    int handle(int event) override {
        switch (event) {
            case FL_KEYDOWN:
                if (events_.keyDown) events_.keyDown(window::VirtualKeyFromFltk(Fl::event_key()));
                return 1;
            case FL_KEYUP:
                if (events_.keyUp) events_.keyUp(window::VirtualKeyFromFltk(Fl::event_key()));
                return 1;
            default:
                return Fl_Double_Window::handle(event);
        }
    }

private:
    const KeyCaptureEvents& events_;
};

class FltkKeyCaptureWindow final : public KeyCaptureWindow {
public:
    explicit FltkKeyCaptureWindow(KeyCaptureEvents events) : events_(std::move(events)) {
        PrepareDialogs();
        const int width = Scaled(kClientWidth), height = Scaled(kClientHeight);
        window_ = std::make_unique<KeyTakingWindow>((Fl::w() - width) / 2, (Fl::h() - height) / 2, width, height,
                                                    kCaption, events_);
        label1_ = new Fl_Box(width / 2, height / 2, 0, 0);
        label1_->box(FL_NO_BOX);
        label1_->labelfont(FL_HELVETICA);
        label1_->labelsize(static_cast<Fl_Fontsize>(Scaled(kLabelPointSize * 96 / 72)));
        label1_->align(FL_ALIGN_CENTER | FL_ALIGN_INSIDE);
        window_->end();
        window_->callback([](Fl_Widget*, void* data) {
            auto& close = static_cast<FltkKeyCaptureWindow*>(data)->events_.close;
            if (close) close();
        }, this);
    }

    void Show() override { window_->show(); }
    void Hide() override { window_->hide(); }
    bool Visible() const override { return window_->shown() && window_->visible(); }
    std::string LabelText() const override { return text_; }
    void SetCaption(const std::string& text) override { window_->copy_label(text.c_str()); }

    void SetLabelText(const std::string& text) override {
        text_ = text;
        label1_->copy_label(text_.c_str());
        // Sized to its text, its centre at the window's centre.
        fl_font(label1_->labelfont(), label1_->labelsize());
        int width = 0, height = 0;
        label1_->measure_label(width, height);
        if (text_.empty()) width = height = 0;
        // A text wider than the window widens it about its centre; a key's name always fits.
        const int wanted = std::max(Scaled(kClientWidth), width + Scaled(2 * kLabelMargin));
        if (wanted != window_->w())
            window_->resize(window_->x() - (wanted - window_->w()) / 2, window_->y(), wanted, window_->h());
        label1_->resize((window_->w() - width) / 2, (window_->h() - height) / 2, width, height);
        window_->redraw();
    }

private:
    KeyCaptureEvents events_;
    std::unique_ptr<KeyTakingWindow> window_;
    Fl_Box* label1_ = nullptr;
    std::string text_;
};

}  // namespace

std::unique_ptr<KeyCaptureWindow> CreateKeyCaptureWindow(KeyCaptureEvents events) {
    return std::make_unique<FltkKeyCaptureWindow>(std::move(events));
}

}  // namespace dialogs
