#include "platform/gfx/xfile/XTree.h"

#include <strings.h>

#include "platform/gfx/xfile/XFile.h"
#include "platform/gfx/xfile/XFileError.h"

namespace gfx::xfile {

namespace {

using Kind = XToken::Kind;

class TreeReader {
public:
    TreeReader(XTokenStream& tokens, const std::string& fileName) : tokens_(tokens), fileName_(fileName) {}

    XNode ReadFile() {
        XNode root;
        for (XToken token = tokens_.Next(Dropped()); token.kind != Kind::End; token = tokens_.Next(Dropped())) {
            switch (token.kind) {
                case Kind::Template: SkipTemplate(); break;
                case Kind::Word: root.children.push_back(ReadObject(std::move(token.text), 1)); break;
                case Kind::Separator: break;
                default: Fail("unexpected token at file level");
            }
        }
        return root;
    }

private:
    [[noreturn]] void Fail(const std::string& detail) { ThrowBadXFile(fileName_, detail, tokens_.Position()); }

    // Numbers outside an object's member values (in templates, or where a file is broken) are not kept.
    std::vector<double>& Dropped() {
        dropped_.clear();
        return dropped_;
    }

    XToken NextOrFail(std::vector<double>& numbers) {
        XToken token = tokens_.Next(numbers);
        if (token.kind == Kind::End) Fail("unexpected end of file");
        return token;
    }

    XToken NextOrFail() { return NextOrFail(Dropped()); }

    void SkipTemplate() {
        int depth = 0;
        bool opened = false;
        while (!opened || depth > 0) {
            const XToken token = NextOrFail();
            if (token.kind == Kind::OpenBrace) ++depth, opened = true;
            if (token.kind == Kind::CloseBrace && --depth < 0) Fail("unbalanced braces in a template");
            if (depth > kMaxNesting) Fail("template nested too deep");
        }
    }

    // "Type [name] {" has been read up to the type; reads the rest of the object.
    XNode ReadObject(std::string type, int depth) {
        if (depth > kMaxNesting) Fail("objects nested too deep");
        if (++objects_ > kMaxObjects) Fail("more than " + std::to_string(kMaxObjects) + " objects");
        XNode node;
        node.type = std::move(type);
        XToken token = NextOrFail();
        if (token.kind == Kind::Word) {
            node.name = std::move(token.text);
            token = NextOrFail();
        }
        if (token.kind != Kind::OpenBrace) Fail("'{' expected after " + text::Quoted(node.type));
        ReadBody(node, depth);
        return node;
    }

    void ReadBody(XNode& node, int depth) {
        for (;;) {
            const size_t numbersBefore = node.numbers.size();
            XToken token = NextOrFail(node.numbers);
            switch (token.kind) {
                case Kind::CloseBrace: return;
                case Kind::Separator:
                case Kind::Guid: break;
                case Kind::Integers:
                case Kind::Floats: {
                    const XValueKind kind = token.kind == Kind::Integers ? XValueKind::Integer : XValueKind::Float;
                    node.kinds.insert(node.kinds.end(), node.numbers.size() - numbersBefore, kind);
                    break;
                }
                case Kind::String:
                    if (++strings_ > kMaxStrings) Fail("more than " + std::to_string(kMaxStrings) + " strings");
                    node.kinds.push_back(XValueKind::String);
                    node.strings.push_back(std::move(token.text));
                    break;
                case Kind::OpenBrace: node.children.push_back(ReadReference()); break;
                case Kind::Word: node.children.push_back(ReadObject(std::move(token.text), depth + 1)); break;
                default: Fail("unexpected token in " + text::Quoted(node.type));
            }
        }
    }

    // "{" has been read: a name and/or a class id, then "}".
    XNode ReadReference() {
        if (++references_ > kMaxReferences) Fail("more than " + std::to_string(kMaxReferences) + " references");
        XNode reference;
        reference.isReference = true;
        XToken token = NextOrFail();
        if (token.kind == Kind::Word) {
            reference.name = std::move(token.text);
            token = NextOrFail();
        }
        if (token.kind == Kind::Guid) token = NextOrFail();
        if (token.kind != Kind::CloseBrace) Fail("bad reference");
        return reference;
    }

    XTokenStream& tokens_;
    const std::string& fileName_;
    size_t objects_ = 0, references_ = 0, strings_ = 0;
    std::vector<double> dropped_;
};

}  // namespace

bool IsType(const XNode& node, const char* type) {
    return !node.isReference && strcasecmp(node.type.c_str(), type) == 0;
}

XNode ReadTree(XTokenStream& tokens, const std::string& fileName) { return TreeReader(tokens, fileName).ReadFile(); }

}  // namespace gfx::xfile
