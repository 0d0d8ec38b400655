#pragma once
// The data objects of a .x file as a tree, read without the templates: each object keeps its type,
// its name, its member values in order (numbers and strings, separators dropped) and its children
// (nested objects and references to named objects). Template declarations are read past.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/xfile/XToken.h"

namespace gfx::xfile {

// What a member value is: a number written as a whole number, any other number, or a quoted string.
enum class XValueKind : uint8_t { Integer, Float, String };

struct XNode {
    std::string type;          // the template name, such as "Mesh"; empty for a reference
    std::string name;          // the object's own name, or the name a reference points to
    bool isReference = false;  // "{ name }" in place of an object
    // The member values: the kind of each in order, and the numbers and the strings apart, each in order,
    // so that a number costs no more than itself and its kind.
    std::vector<XValueKind> kinds;
    std::vector<double> numbers;
    std::vector<std::string> strings;
    std::vector<XNode> children;
};

// True for an object (not a reference) of that type, the type's letter case aside.
bool IsType(const XNode& node, const char* type);

// Objects nest at most this deep; deeper nesting is taken as a broken file.
constexpr int kMaxNesting = 64;

// The file's top-level objects as the children of one root node.
XNode ReadTree(XTokenStream& tokens, const std::string& fileName);

}  // namespace gfx::xfile
