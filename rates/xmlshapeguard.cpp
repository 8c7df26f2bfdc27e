#include "rates/xmlshapeguard.h"

#include <QCoreApplication>
#include <QLocale>

namespace movrant {

namespace {

constexpr QByteArrayView CdataOpening{"[CDATA["};

}  // namespace

void XmlShapeGuard::refuse(const QString& what) {
    refusal_ = QCoreApplication::translate(
                   "RatesReader", "The file is not a rates file of the European Central Bank "
                                  "(line %1: %2).")
                   .arg(line_)
                   .arg(what);
}

bool XmlShapeGuard::scan(QByteArrayView block) {
    for (const char ch : block) {
        if (refused()) return false;
        if (ch == '\n') ++line_;
        step(ch);
    }
    return !refused();
}

void XmlShapeGuard::step(char ch) {
    switch (state_) {
    case State::Text:
        if (ch == '<') state_ = State::Open;
        return;
    case State::Open:
        if (ch == '!') {
            state_ = State::Bang;
        } else if (ch == '?') {
            state_ = State::Instruction;
            markupBytes_ = 2;
            matched_ = 0;
        } else if (ch == '/') {
            state_ = State::EndTag;
        } else {
            state_ = State::StartTag;
            attributes_ = 0;
            matched_ = 0;
            if (++depth_ > MaxDepth) {
                refuse(
                    QCoreApplication::translate("RatesReader", "elements nested more than %1 deep")
                        .arg(MaxDepth));
            }
        }
        return;
    case State::StartTag:
        if (ch == '>') {
            // An empty element ("/>") closes at once.
            if (matched_ == 1) --depth_;
            state_ = State::Text;
            return;
        }
        matched_ = ch == '/' ? 1 : 0;
        if (ch == '"' || ch == '\'') {
            quote_ = ch;
            state_ = State::Quoted;
        } else if (ch == '=' && ++attributes_ > MaxAttributes) {
            refuse(QCoreApplication::translate("RatesReader",
                                               "an element with more than %1 attributes")
                       .arg(MaxAttributes));
        }
        return;
    case State::Quoted:
        if (ch == quote_) state_ = State::StartTag;
        return;
    case State::EndTag:
        if (ch == '>') {
            --depth_;
            state_ = State::Text;
        }
        return;
    case State::Bang:
        if (ch == '-') {
            state_ = State::CommentOpen;
        } else if (ch == CdataOpening.front()) {
            state_ = State::CdataOpen;
            matched_ = 1;
        } else {
            refuse(QCoreApplication::translate("RatesReader", "a document type declaration"));
        }
        return;
    case State::CommentOpen:
        if (ch != '-') {
            refuse(QCoreApplication::translate("RatesReader", "a document type declaration"));
            return;
        }
        state_ = State::Comment;
        markupBytes_ = 4;
        matched_ = 0;
        return;
    case State::Comment:
        // Ends with "-->".
        if (++markupBytes_ > MaxMarkupBytes) {
            refuse(QCoreApplication::translate("RatesReader", "a comment longer than %1 KB")
                       .arg(QLocale().toString(MaxMarkupBytes / 1024)));
            return;
        }
        if (ch == '>' && matched_ >= 2) {
            state_ = State::Text;
        } else {
            matched_ = ch == '-' ? matched_ + 1 : 0;
        }
        return;
    case State::CdataOpen:
        if (ch != CdataOpening[matched_]) {
            refuse(QCoreApplication::translate("RatesReader", "a document type declaration"));
            return;
        }
        if (++matched_ == CdataOpening.size()) {
            state_ = State::Cdata;
            matched_ = 0;
        }
        return;
    case State::Cdata:
        // Ends with "]]>".
        if (ch == '>' && matched_ >= 2) {
            state_ = State::Text;
        } else {
            matched_ = ch == ']' ? matched_ + 1 : 0;
        }
        return;
    case State::Instruction:
        // Ends with "?>".
        if (++markupBytes_ > MaxMarkupBytes) {
            refuse(QCoreApplication::translate("RatesReader",
                                               "a processing instruction longer than %1 KB")
                       .arg(QLocale().toString(MaxMarkupBytes / 1024)));
            return;
        }
        if (ch == '>' && matched_ == 1) {
            state_ = State::Text;
        } else {
            matched_ = ch == '?' ? 1 : 0;
        }
        return;
    }
}

}  // namespace movrant
