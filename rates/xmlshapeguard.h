#pragma once

#include <QByteArrayView>
#include <QString>

namespace movrant {

// Looks over the bytes of an XML rates file before the XML reader gets them,
// and refuses what no rates file of the ECB holds but what would cost the
// reader dearly: an element with more attributes than MaxAttributes (the
// reader's cost grows with the square of them), a comment or processing
// instruction longer than MaxMarkupBytes, elements nested deeper than
// MaxDepth, and document type declarations (their entities and defaults). It stops at the first
// such thing, so that a hostile file is refused as soon as it is met, in time linear in its size.
//
// It follows the markup only as far as these limits need: tags, quoted
// attribute values, comments, processing instructions and CDATA sections.
// The bytes may come in blocks of any size.
class XmlShapeGuard {
public:
    static constexpr int MaxAttributes = 4;  // the ECB's files use two at most
    static constexpr qsizetype MaxMarkupBytes = qsizetype{4} * 1024;
    static constexpr int MaxDepth = 16;  // the ECB's files nest four deep

    // False, from the first refused byte on.
    [[nodiscard]] bool scan(QByteArrayView block);
    [[nodiscard]] bool refused() const { return !refusal_.isEmpty(); }
    // Why the file was refused, naming the line.
    [[nodiscard]] const QString& refusal() const { return refusal_; }

private:
    enum class State {
        Text,
        Open,         // after "<"
        StartTag,     // inside a start tag, outside any quoted value
        Quoted,       // inside a quoted attribute value
        EndTag,       // inside an end tag
        Bang,         // after "<!"
        CommentOpen,  // after "<!-"
        Comment,
        CdataOpen,  // inside "<![CDATA["
        Cdata,
        Instruction,  // after "<?"
    };

    void refuse(const QString& what);
    void step(char ch);

    State state_ = State::Text;
    char quote_ = 0;
    int attributes_ = 0;
    int depth_ = 0;
    qsizetype markupBytes_ = 0;
    qsizetype matched_ = 0;  // characters of an opening or closing sequence matched so far
    qsizetype line_ = 1;
    QString refusal_;
};

}  // namespace movrant
