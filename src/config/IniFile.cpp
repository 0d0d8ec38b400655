#include "config/IniFile.h"

#include <strings.h>

#include <algorithm>

#include "platform/files/Files.h"

namespace config {

std::string Trim(std::string_view text) {
    const size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return "";
    const size_t end = text.find_last_not_of(" \t");
    return std::string(text.substr(begin, end - begin + 1));
}

namespace {

std::string EntryText(std::string_view key, std::string_view value) {
    return std::string(key) + (value.empty() ? " =" : " = " + std::string(value));
}

std::string FolderOf(const std::string& path) {
    const size_t separator = path.find_last_of("\\/");
    return separator == std::string::npos ? "." : path.substr(0, separator);
}

}  // namespace

bool IniNamesMatch(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

IniFile IniFile::Load(const std::string& path, std::ostream& warnings) {
    const std::string name = files::Resolve(path);
    if (!files::EntryExists(path)) return Parse("", name);
    auto bytes = files::ReadAll(path);
    if (!bytes) {
        warnings << name << ": cannot be read; the extra settings keep their defaults\n";
        return Parse("", name);
    }
    return Parse(std::string(bytes->begin(), bytes->end()), name);
}

IniFile IniFile::Parse(const std::string& text, const std::string& name) {
    IniFile file;
    file.name_ = name;
    std::string section;
    size_t start = 0;
    for (int number = 1; start < text.size(); ++number) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        Line line;
        line.text = text.substr(start, end - start);
        if (!line.text.empty() && line.text.back() == '\r') line.text.pop_back();
        line.number = number;
        start = end + 1;

        const std::string content = Trim(line.text);
        const size_t equals = content.find('=');
        if (content.empty() || content[0] == '#' || content[0] == ';') {
            line.kind = Kind::Other;
        } else if (content.front() == '[' && content.back() == ']') {
            line.kind = Kind::Section;
            section = Trim(std::string_view(content).substr(1, content.size() - 2));
        } else if (equals != std::string::npos && equals > 0) {
            line.kind = Kind::Entry;
            line.key = Trim(std::string_view(content).substr(0, equals));
            line.value = Trim(std::string_view(content).substr(equals + 1));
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
        if (line->kind == Kind::Entry && IniNamesMatch(line->section, section) && IniNamesMatch(line->key, key))
            return IniValue{line->value, name_ + ":" + std::to_string(line->number), line->number};
    }
    return std::nullopt;
}

std::vector<std::string> IniFile::Sections() const {
    std::vector<std::string> sections;
    for (const Line& line : lines_) {
        if (line.kind != Kind::Section) continue;
        if (std::none_of(sections.begin(), sections.end(), [&](const auto& s) { return IniNamesMatch(s, line.section); }))
            sections.push_back(line.section);
    }
    return sections;
}

bool IniFile::Contains(std::string_view section, std::string_view key) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& line) {
        return line.kind == Kind::Entry && IniNamesMatch(line.section, section) && IniNamesMatch(line.key, key);
    });
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value, std::string_view comment) {
    auto inSection = [&](const Line& line) {
        return (line.kind == Kind::Section || line.kind == Kind::Entry) && IniNamesMatch(line.section, section);
    };
    auto entry = std::find_if(lines_.rbegin(), lines_.rend(), [&](const Line& line) {
        return inSection(line) && line.kind == Kind::Entry && IniNamesMatch(line.key, key);
    });
    if (entry != lines_.rend()) {
        entry->text = EntryText(entry->key, value);
        entry->value = value;
        return;
    }
    std::vector<Line> added;
    if (!comment.empty()) added.push_back(Line{std::string(comment), Kind::Other, std::string(section), "", "", 0});
    added.push_back(Line{EntryText(key, value), Kind::Entry, std::string(section), std::string(key), std::string(value), 0});
    auto last = std::find_if(lines_.rbegin(), lines_.rend(), inSection);
    if (last != lines_.rend()) {
        lines_.insert(last.base(), added.begin(), added.end());
        return;
    }
    if (!lines_.empty() && !Trim(lines_.back().text).empty()) lines_.push_back(Line{});
    lines_.push_back(Line{"[" + std::string(section) + "]", Kind::Section, std::string(section), "", "", 0});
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
    files::MakeFolders(FolderOf(path));
    return files::WriteFileSafely(path, Text());
}

}  // namespace config
