#include "config/IniFile.h"

#include <strings.h>

#include <algorithm>

#include "platform/files/Files.h"

namespace config {

namespace {

// The text without spaces and tabs at either end: a part of `text` (an empty one too), so that where it
// lies in the text is known.
std::string_view TrimmedPart(std::string_view text) {
    const size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return text.substr(0, 0);
    const size_t end = text.find_last_not_of(" \t");
    return text.substr(begin, end - begin + 1);
}

std::string FolderOf(const std::string& path) {
    const size_t separator = path.find_last_of("\\/");
    return separator == std::string::npos ? "." : path.substr(0, separator);
}

}  // namespace

std::string Trim(std::string_view text) { return std::string(TrimmedPart(text)); }

bool IniNamesMatch(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

IniFile IniFile::Load(const std::string& path, std::ostream& warnings) {
    const std::string name = files::Resolve(path);
    const files::TextFile read = files::ReadTextFile(path);
    if (!read.problem.empty())
        warnings << name << ": cannot be read (" << read.problem << "); the extra settings keep their defaults\n";
    IniFile file = Parse(read.text.value_or(""), name);
    file.unread_ = !read.problem.empty();
    return file;
}

IniFile IniFile::Parse(const std::string& text, const std::string& name) {
    IniFile file;
    file.name_ = name;
    file.lines_.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    size_t section = 0;
    size_t start = 0;
    for (int number = 1; start < text.size(); ++number) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        Line line;
        line.text = text.substr(start, end - start);
        if (!line.text.empty() && line.text.back() == '\r') line.text.pop_back();
        line.number = number;
        start = end + 1;

        const std::string_view whole(line.text);
        const std::string_view content = TrimmedPart(whole.substr(0, kMaxIniLineBytes + 1));
        const auto spanOf = [&](std::string_view part) {
            return Span{static_cast<uint32_t>(part.data() - whole.data()), static_cast<uint32_t>(part.size())};
        };
        const size_t equals = content.find('=');
        if (whole.size() > kMaxIniLineBytes) {
            line.kind = Kind::TooLong;
            // A section begun on such a line is one no key is found in.
            if (!content.empty() && content.front() == '[') {
                section = file.sections_.size();
                file.sections_.emplace_back("\n");
            }
        } else if (content.empty() || content[0] == '#' || content[0] == ';') {
            line.kind = Kind::Other;
        } else if (content.front() == '[' && content.back() == ']') {
            line.kind = Kind::Section;
            section = file.sections_.size();
            file.sections_.emplace_back(TrimmedPart(content.substr(1, content.size() - 2)));
        } else if (equals != std::string::npos && equals > 0) {
            line.kind = Kind::Entry;
            line.key = spanOf(TrimmedPart(content.substr(0, equals)));
            line.value = spanOf(TrimmedPart(content.substr(equals + 1)));
        } else {
            line.kind = Kind::Bad;
        }
        line.section = section;
        file.lines_.push_back(std::move(line));
    }
    return file;
}

std::optional<IniValue> IniFile::Find(std::string_view section, std::string_view key) const {
    for (auto run = runValues_.rbegin(); run != runValues_.rend(); ++run)
        if (IniNamesMatch(run->section, section) && IniNamesMatch(run->key, key)) return IniValue{run->value, run->origin, 0};
    for (auto line = lines_.rbegin(); line != lines_.rend(); ++line) {
        if (line->kind == Kind::Entry && IniNamesMatch(SectionOf(*line), section) && IniNamesMatch(Part(*line, line->key), key))
            return IniValue{std::string(Part(*line, line->value)), name_ + ":" + std::to_string(line->number), line->number};
    }
    return std::nullopt;
}

std::vector<std::string> IniFile::Sections() const {
    std::vector<std::string> sections;
    for (const Line& line : lines_) {
        if (line.kind != Kind::Section) continue;
        const std::string& name = SectionOf(line);
        if (std::none_of(sections.begin(), sections.end(), [&](const auto& s) { return IniNamesMatch(s, name); }))
            sections.push_back(name);
    }
    return sections;
}

bool IniFile::Contains(std::string_view section, std::string_view key) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& line) {
        return line.kind == Kind::Entry && IniNamesMatch(SectionOf(line), section) && IniNamesMatch(Part(line, line.key), key);
    });
}

IniFile::Line IniFile::EntryLine(std::string_view key, std::string_view value, size_t section) {
    const auto keySize = static_cast<uint32_t>(key.size());
    const std::string text = std::string(key) + (value.empty() ? " =" : " = " + std::string(value));
    const auto valueSize = static_cast<uint32_t>(value.size());
    return Line{text, Kind::Entry, 0, section, Span{0, keySize}, Span{static_cast<uint32_t>(text.size()) - valueSize, valueSize}};
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value, std::string_view comment) {
    auto inSection = [&](const Line& line) {
        return (line.kind == Kind::Section || line.kind == Kind::Entry) && IniNamesMatch(SectionOf(line), section);
    };
    auto entry = std::find_if(lines_.rbegin(), lines_.rend(), [&](const Line& line) {
        return inSection(line) && line.kind == Kind::Entry && IniNamesMatch(Part(line, line.key), key);
    });
    if (entry != lines_.rend()) {
        const int number = entry->number;
        *entry = EntryLine(std::string(Part(*entry, entry->key)), value, entry->section);
        entry->number = number;
        return;
    }
    const auto withComment = [&](size_t in) {
        std::vector<Line> added;
        if (!comment.empty()) added.push_back(Line{std::string(comment), Kind::Other, 0, in, {}, {}});
        added.push_back(EntryLine(key, value, in));
        return added;
    };
    auto last = std::find_if(lines_.rbegin(), lines_.rend(), inSection);
    if (last != lines_.rend()) {
        const std::vector<Line> added = withComment(last->section);
        lines_.insert(last.base(), added.begin(), added.end());
        return;
    }
    if (!lines_.empty() && !TrimmedPart(lines_.back().text).empty()) lines_.push_back(Line{});
    const size_t newSection = sections_.size();
    sections_.emplace_back(section);
    lines_.push_back(Line{"[" + std::string(section) + "]", Kind::Section, 0, newSection, {}, {}});
    const std::vector<Line> added = withComment(newSection);
    lines_.insert(lines_.end(), added.begin(), added.end());
}

void IniFile::SetForThisRun(std::string_view section, std::string_view key, std::string_view value,
                            std::string_view origin) {
    runValues_.push_back({std::string(section), std::string(key), std::string(value), std::string(origin)});
}

std::string IniFile::Text() const {
    std::string text;
    for (const Line& line : lines_) text += line.text + "\n";
    return text;
}

std::optional<std::string> IniFile::Save(const std::string& path) const {
    if (unread_) return name_ + " could not be read, so it is not written over";
    files::MakeFolders(FolderOf(path));
    return files::WriteFileSafely(path, Text());
}

}  // namespace config
