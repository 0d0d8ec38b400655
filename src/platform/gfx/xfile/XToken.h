#pragma once
// The tokens of a .x file body, the same for the text and the binary form, and the stream that yields them.

#include <string>
#include <vector>

#include "platform/gfx/xfile/XFileError.h"

namespace gfx::xfile {

struct XToken {
    enum class Kind {
        End,          // no more bytes
        Word,         // an identifier: template or object type, object name
        String,       // a quoted string, without its quotes
        Integers,     // one or more integers (binary files write whole lists at once)
        Floats,       // one or more floating-point numbers
        Guid,         // a class id; its value is not needed
        OpenBrace,
        CloseBrace,
        Separator,    // ";" or ","
        Template,     // the keyword that starts a template declaration
        Other,        // punctuation and type keywords that occur only inside templates
    };
    Kind kind = Kind::End;
    std::string text;  // Word, String
};

class XTokenStream {
public:
    virtual ~XTokenStream() = default;
    // The next token; End once the bytes are used up. The numbers of an Integers or Floats token are
    // appended to `numbers`, so that a long list goes straight to where it is kept. Throws the file's error
    // on malformed bytes.
    virtual XToken Next(std::vector<double>& numbers) = 0;
    // Where the last token began, for errors; nothing known by default.
    virtual XPosition Position() const { return {}; }
};

}  // namespace gfx::xfile
