// The extra settings window built from FLTK widgets, in the settings dialog's look.

#include <algorithm>

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Tabs.H>
#include <FL/fl_ask.H>

#include "platform/dialogs/AxisBar.h"
#include "platform/dialogs/DialogStyle.h"
#include "platform/dialogs/FieldsWindow.h"

namespace dialogs {

namespace {

// The layout at 96 dots per inch.
constexpr int kClientWidth = 520;
constexpr int kMargin = 8;
constexpr int kTabHeight = 24;     // the row of tabs, one for each group
constexpr int kGroupTop = 12;      // from a group's page top to its first row
constexpr int kGroupBottom = 8;    // below a group's last row
constexpr int kRowHeight = 22;
constexpr int kRowStep = 26;
constexpr int kFieldLeft = 200;    // the captions sit left of this, the controls right of it
constexpr int kButtonHeight = 26;
constexpr int kCaptureWidth = 72;  // a capture field's button, right of its text box

class FltkFieldsWindow final : public FieldsWindow {
public:
    FltkFieldsWindow(std::string caption, std::vector<FieldGroup> groups, FieldsEvents events)
        : caption_(std::move(caption)), groups_(std::move(groups)), events_(std::move(events)) {
        Build();
    }

    void Show() override { window_->show(); }
    void Hide() override { window_->hide(); }

    FieldValues Values() const override {
        FieldValues values(groups_.size());
        for (size_t g = 0; g < groups_.size(); ++g)
            for (size_t f = 0; f < groups_[g].fields.size(); ++f) values[g].push_back(Value(widgets_[g][f], groups_[g].fields[f]));
        return values;
    }

    void SetValues(const FieldValues& values) override {
        for (size_t g = 0; g < groups_.size() && g < values.size(); ++g)
            for (size_t f = 0; f < groups_[g].fields.size() && f < values[g].size(); ++f)
                SetValue(widgets_[g][f], groups_[g].fields[f], values[g][f]);
    }

    void SetNote(size_t group, const std::string& text) override {
        if (group >= notes_.size() || !notes_[group]) return;
        notes_[group]->copy_label(text.c_str());
        window_->redraw();
    }

    void SetLevel(size_t group, size_t field, std::optional<AxisLevel> level) override {
        if (group < bars_.size() && field < bars_[group].size() && bars_[group][field]) bars_[group][field]->Level(level);
    }

    void ShowMessage(const std::string& text) override {
        fl_message_title(caption_.c_str());
        fl_alert("%s", text.c_str());
    }

private:
    void Build();
    // Builds the group's page, `height` high from `top`, and its rows.
    void BuildGroup(size_t g, int top, int height);
    // A row for each field, one more for each axis's bar and one for the note.
    static int Rows(const FieldGroup& group) {
        int rows = group.note ? 1 : 0;
        for (const auto& field : group.fields) rows += field.kind == Field::Kind::AxisCapture ? 2 : 1;
        return rows;
    }
    Fl_Widget* CaptureField(size_t g, size_t f, int rowTop, int controlWidth);

    static std::string Value(const Fl_Widget* widget, const Field& field) {
        switch (field.kind) {
            case Field::Kind::Choice: {
                const int index = static_cast<const Fl_Choice*>(widget)->value();
                return index >= 0 ? field.words[index] : "";
            }
            case Field::Kind::Text:
            case Field::Kind::AxisCapture:
            case Field::Kind::ButtonCapture: return static_cast<const Fl_Input*>(widget)->value();
            case Field::Kind::Check: return static_cast<const Fl_Check_Button*>(widget)->value() ? "yes" : "no";
        }
        return "";
    }

    static void SetValue(Fl_Widget* widget, const Field& field, const std::string& value) {
        switch (field.kind) {
            case Field::Kind::Choice: {
                int index = -1;
                for (size_t i = 0; i < field.words.size(); ++i)
                    if (field.words[i] == value) index = static_cast<int>(i);
                static_cast<Fl_Choice*>(widget)->value(index);
                break;
            }
            case Field::Kind::Text:
            case Field::Kind::AxisCapture:
            case Field::Kind::ButtonCapture: static_cast<Fl_Input*>(widget)->value(value.c_str()); break;
            case Field::Kind::Check: static_cast<Fl_Check_Button*>(widget)->value(value == "yes"); break;
        }
    }

    // A callback that runs one of the events; the event may be empty in a window nobody listens to.
    static void Connect(Fl_Widget& widget, std::function<void()>* event) {
        widget.callback([](Fl_Widget*, void* data) {
            if (auto& handler = *static_cast<std::function<void()>*>(data)) handler();
        }, event);
    }

    std::string caption_;
    std::vector<FieldGroup> groups_;  // the captions and words; the widgets show them as long as the window lives
    FieldsEvents events_;
    std::unique_ptr<Fl_Double_Window> window_;
    std::vector<std::vector<Fl_Widget*>> widgets_;  // group by group, field by field
    std::vector<std::vector<AxisBar*>> bars_;       // group by group, field by field, null but for an axis
    std::vector<Fl_Box*> notes_;                    // group by group, null for a group without a note
    // What each "Capture..." button passes to its callback: the window and the field.
    struct CaptureTarget {
        FltkFieldsWindow* window;
        size_t group, field;
    };
    std::vector<std::unique_ptr<CaptureTarget>> captureTargets_;
};

void FltkFieldsWindow::Build() {
    PrepareDialogs();
    // A page for each group under a row of tabs, as high as the longest group; the buttons below.
    int pageHeight = 0;
    for (const auto& group : groups_) pageHeight = std::max(pageHeight, kGroupTop + kRowStep * Rows(group) + kGroupBottom);
    const int buttonsTop = kMargin + kTabHeight + pageHeight + kMargin;
    const int height = buttonsTop + kButtonHeight + kMargin;
    const int width = Scaled(kClientWidth);
    window_ = std::make_unique<Fl_Double_Window>((Fl::w() - width) / 2, (Fl::h() - Scaled(height)) / 2, width,
                                                 Scaled(height), caption_.c_str());
    widgets_.resize(groups_.size());
    bars_.resize(groups_.size());
    notes_.resize(groups_.size());
    auto* tabs = new Fl_Tabs(Scaled(kMargin), Scaled(kMargin), Scaled(kClientWidth - 2 * kMargin),
                             Scaled(kTabHeight + pageHeight));
    for (size_t g = 0; g < groups_.size(); ++g) BuildGroup(g, kMargin + kTabHeight, pageHeight);
    tabs->end();
    auto* save = new Fl_Button(Scaled(kMargin), Scaled(buttonsTop), Scaled(80), Scaled(kButtonHeight), "&Save");
    Connect(*save, &events_.save);
    auto* cancel = new Fl_Button(Scaled(kMargin + 88), Scaled(buttonsTop), Scaled(80), Scaled(kButtonHeight), "&Cancel");
    Connect(*cancel, &events_.cancel);
    window_->end();
    window_->callback([](Fl_Widget*, void* data) {
        // Escape cancels, like the close box.
        auto& cancel = static_cast<FltkFieldsWindow*>(data)->events_.cancel;
        if (cancel) cancel();
    }, this);
}

void FltkFieldsWindow::BuildGroup(size_t g, int top, int height) {
    FieldGroup& group = groups_[g];
    auto* page = new Fl_Group(Scaled(kMargin), Scaled(top), Scaled(kClientWidth - 2 * kMargin), Scaled(height),
                              group.caption.c_str());
    const int controlWidth = kClientWidth - kMargin - 8 - kFieldLeft;
    int row = 0;
    auto rowTopOf = [&](int r) { return Scaled(top + kGroupTop + kRowStep * r); };
    for (size_t f = 0; f < group.fields.size(); ++f) {
        Field& field = group.fields[f];
        const int rowTop = rowTopOf(row++);
        Fl_Widget* widget = nullptr;
        switch (field.kind) {
            case Field::Kind::Choice: {
                auto* list = new Fl_Choice(Scaled(kFieldLeft), rowTop, Scaled(controlWidth), Scaled(kRowHeight));
                for (const auto& word : field.words) list->add(word.c_str());
                widget = list;
                break;
            }
            case Field::Kind::Text:
                widget = new Fl_Input(Scaled(kFieldLeft), rowTop, Scaled(controlWidth), Scaled(kRowHeight));
                widget->when(FL_WHEN_CHANGED);
                break;
            case Field::Kind::Check:
                widget = new Fl_Check_Button(Scaled(kFieldLeft), rowTop, Scaled(controlWidth), Scaled(kRowHeight));
                break;
            case Field::Kind::AxisCapture:
            case Field::Kind::ButtonCapture: widget = CaptureField(g, f, rowTop, controlWidth); break;
        }
        widget->label(field.caption.c_str());
        widget->align(FL_ALIGN_LEFT);
        Connect(*widget, &events_.edited);
        widgets_[g].push_back(widget);
        bars_[g].push_back(nullptr);
        if (field.kind == Field::Kind::AxisCapture) {
            bars_[g].back() = new AxisBar(Scaled(kFieldLeft), rowTopOf(row++) + Scaled(3), Scaled(controlWidth),
                                          Scaled(kRowHeight - 6));
            bars_[g].back()->label("Position:");
            bars_[g].back()->align(FL_ALIGN_LEFT);
        }
    }
    if (group.note) {
        const int rowTop = rowTopOf(row);
        notes_[g] = new Fl_Box(Scaled(kMargin + 8), rowTop, Scaled(kClientWidth - 2 * kMargin - 16), Scaled(kRowHeight));
        notes_[g]->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_CLIP);
    }
    page->end();
}

// A text box and its "Capture..." button, which reports the field.
Fl_Widget* FltkFieldsWindow::CaptureField(size_t g, size_t f, int rowTop, int controlWidth) {
    const int textWidth = controlWidth - kCaptureWidth - 4;
    auto* text = new Fl_Input(Scaled(kFieldLeft), rowTop, Scaled(textWidth), Scaled(kRowHeight));
    text->when(FL_WHEN_CHANGED);
    auto* button = new Fl_Button(Scaled(kFieldLeft + textWidth + 4), rowTop, Scaled(kCaptureWidth), Scaled(kRowHeight),
                                 "Capture...");
    captureTargets_.push_back(std::make_unique<CaptureTarget>(CaptureTarget{this, g, f}));
    button->callback([](Fl_Widget*, void* data) {
        const auto& target = *static_cast<CaptureTarget*>(data);
        if (auto& capture = target.window->events_.capture) capture(target.group, target.field);
    }, captureTargets_.back().get());
    return text;
}

}  // namespace

std::unique_ptr<FieldsWindow> CreateFieldsWindow(const std::string& caption, std::vector<FieldGroup> groups,
                                                 FieldsEvents events) {
    return std::make_unique<FltkFieldsWindow>(caption, std::move(groups), std::move(events));
}

}  // namespace dialogs
