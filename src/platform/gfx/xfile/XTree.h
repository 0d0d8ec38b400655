#pragma once
// The data objects of a .x file as a tree, read without the templates: each object keeps its type,
// its name, its member values in order (numbers and strings, separators dropped) and its children
// (nested objects and references to named objects). Template declarations are read past.

#include <string>
#include <vector>

#include "platform/gfx/xfile/XToken.h"

namespace gfx::xfile {

struct XValue {
    bool isString = false;
    bool isInteger = false;
    double number = 0;
    std::string text;
};

struct XNode {
    std::string type;          // the template name, such as "Mesh"; empty for a reference
    std::string name;          // the object's own name, or the name a reference points to
    bool isReference = false;  // "{ name }" in place of an object
    std::vector<XValue> values;
    std::vector<XNode> children;
};

// True for an object (not a reference) of that type, the type's letter case aside.
bool IsType(const XNode& node, const char* type);

// Objects nest at most this deep; deeper nesting is taken as a broken file.
constexpr int kMaxNesting = 64;

// The file's top-level objects as the children of one root node.
XNode ReadTree(XTokenStream& tokens, const std::string& fileName);

}  // namespace gfx::xfile
