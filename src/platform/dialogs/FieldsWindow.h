#pragma once
// The extra settings window: groups of labelled fields, each a list of words, a text box, a check box or a
// text box with a "Capture..." button beside it (a joystick's axis or button; an axis has a bar under it
// showing where the axis is), a group perhaps with a line of notes under its fields. Each group is a page
// under its tab, laid out one field a row at 96 dots per inch and scaled, with "&Save" and "&Cancel" below
// the pages. It knows nothing of the settings
// themselves: its owner describes the groups, fills and reads the values and moves the bars.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dialogs {

struct Field {
    enum class Kind { Choice, Text, Check, AxisCapture, ButtonCapture };
    std::string caption;
    Kind kind = Kind::Text;
    std::vector<std::string> words;  // a Choice's entries, top to bottom
};

struct FieldGroup {
    std::string caption;
    std::vector<Field> fields;
    bool note{};  // a line of text under the fields, set by SetNote
};

// What the fields show, group by group and field by field: a Choice its word ("" when none is selected),
// a Text and a capture its text, a Check "yes" or "no".
using FieldValues = std::vector<std::vector<std::string>>;

// Where an axis is, from -1 to 1, and what that position counts for once the settings have shaped it
// (dead zone, saturation, reversal and sensitivity, so possibly beyond 1).
struct AxisLevel {
    double position = 0;
    double shaped = 0;
    bool operator==(const AxisLevel&) const = default;
};

struct FieldsEvents {
    std::function<void()> save;    // "&Save"
    std::function<void()> cancel;  // "&Cancel", and the close box
    std::function<void(size_t group, size_t field)> capture{};  // a capture field's "Capture..." button
    std::function<void()> edited{};  // the user changed a field's value
};

class FieldsWindow {
public:
    virtual ~FieldsWindow() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual FieldValues Values() const = 0;
    virtual void SetValues(const FieldValues& values) = 0;
    // The line under a group's fields (a group with a note).
    virtual void SetNote(size_t group, const std::string& text) = 0;
    // The bar of an axis capture field; none: the field's axis cannot be heard (no device of it is plugged
    // in, or nothing is bound).
    virtual void SetLevel(size_t group, size_t field, std::optional<AxisLevel> level) = 0;
    // A message box over the window, waiting until the user dismisses it.
    virtual void ShowMessage(const std::string& text) = 0;
};

// The window on the desktop (FLTK), hidden until shown.
std::unique_ptr<FieldsWindow> CreateFieldsWindow(const std::string& caption, std::vector<FieldGroup> groups,
                                                 FieldsEvents events);

}  // namespace dialogs
