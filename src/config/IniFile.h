#pragma once
// The extra settings file lumdrv.ini: "[section]" lines, "key = value" lines, "#" and ";" comment lines.
// Read and written again, it keeps every line it was not asked to change: unknown keys, comments,
// blank lines, the order. Section and key names match without regard to letter case; when a key is
// given twice in a section, the last one counts. A line longer than kMaxIniLineBytes is reported and
// kept but not read (one that opens a section starts a section no key is found in).

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace config {

constexpr size_t kMaxIniLineBytes = 4096;

// A value and where it came from, for messages: "file:line", or the command-line option that gave it.
struct IniValue {
    std::string text;
    std::string origin;
    int line = 0;  // its line in the file; 0 for a value for this run
};

// The text without the blanks and tabs around it.
std::string Trim(std::string_view text);

// True when two section, key or word names are the same but for letter case.
bool IniNamesMatch(std::string_view a, std::string_view b);

class IniFile {
public:
    IniFile() = default;
    // Reads the file. A file that is not there gives an empty document, silently; one that cannot be read
    // (or is larger than the program reads) gives a line on `warnings` and an empty document. Lines that are
    // not settings are kept as they are and skipped (see ExtraSettings.h for their report).
    static IniFile Load(const std::string& path, std::ostream& warnings);
    // The document held in `text`; `name` stands for the file in origins and reports.
    static IniFile Parse(const std::string& text, const std::string& name);

    // The file's name as messages give it.
    const std::string& Name() const { return name_; }

    // The key's value: a value given for this run first, then the file's.
    std::optional<IniValue> Find(std::string_view section, std::string_view key) const;

    // The names of the file's sections, each once, in the order they first come.
    std::vector<std::string> Sections() const;

    // True when the file itself has the key (values for this run aside).
    bool Contains(std::string_view section, std::string_view key) const;

    // Changes the key's line in place, or adds the key after the last line of its section (the section
    // is added at the end when the file has none), under `comment` when one is given.
    void Set(std::string_view section, std::string_view key, std::string_view value, std::string_view comment = {});

    // A value for this run only (a command-line option): Find gives it, Text and Save never write it.
    void SetForThisRun(std::string_view section, std::string_view key, std::string_view value,
                       std::string_view origin);

    // The document as it would be written.
    std::string Text() const;

    // Writes the document whole to `path` through a temporary file renamed over the old one, making the
    // folder when it is missing. The system's description of a failure (naming the file), or nothing. A
    // file that was there but could not be read is never written over.
    std::optional<std::string> Save(const std::string& path) const;

    // The lines as read and set, for reports. Other: a comment or a blank line; Bad: neither a section nor a
    // setting; TooLong: longer than kMaxIniLineBytes, not read.
    enum class Kind { Other, Section, Entry, Bad, TooLong };
    // A part of a line's text: where it begins and how long it is.
    struct Span {
        uint32_t begin = 0, size = 0;
    };
    struct Line {
        std::string text;     // as read, or as Set wrote it
        Kind kind = Kind::Other;
        int number = 0;       // the line's number in the file as read; 0 for lines added since
        size_t section = 0;   // the section the line is in (a section line: its own), in sections_
        Span key, value;      // entries only
    };
    const std::vector<Line>& Lines() const { return lines_; }
    const std::string& SectionOf(const Line& line) const { return sections_[line.section]; }
    static std::string_view Part(const Line& line, Span span) { return std::string_view(line.text).substr(span.begin, span.size); }

    // A value for this run: section, key, value and the option that gave it.
    struct RunValue {
        std::string section, key, value, origin;
    };
    const std::vector<RunValue>& RunValues() const { return runValues_; }

private:
    // An entry line as Set writes it.
    static Line EntryLine(std::string_view key, std::string_view value, size_t section);

    std::string name_;
    bool unread_ = false;  // the file is there but was not read
    std::vector<std::string> sections_{""};  // each section's name once; the first stands for no section
    std::vector<Line> lines_;
    std::vector<RunValue> runValues_;
};

}  // namespace config
