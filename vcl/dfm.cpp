/*
 * Parses form resource text in two stages: a Lexer turns characters into names, numbers, strings
 * and one-character symbols while counting lines for error messages, and a Parser reads the nested
 * "object ... end" blocks. The Parser creates each child through the class registry, nests it in
 * its current parent and hands each property value to that component's setProperty. Values of
 * properties that name other components are held back until the whole resource is read, then
 * applied before the root's loaded(). Classes must be registered before a load, since an unknown
 * class name stops it with an exception.
 */
#include "vcl/dfm.h"
#include <QDebug>
#include <QFile>
#include <map>
#include <stdexcept>

namespace {

// A function-local static, so factories registered from other static initializers find the map
// already built whatever the order of initialization.
std::map<QString, ComponentFactory> &registry() {
  static std::map<QString, ComponentFactory> factories;
  return factories;
}

struct Token {
  enum Kind { Ident, Number, String, Symbol, End } kind = End;
  QString text;
  double number = 0;
  int line = 0;
};

class Lexer {
public:
  Lexer(const QString &text, const QString &source) : text_(text), source_(source) {}

  // Each call skips blanks and // comments and then reads one token; at the end of the text it
  // returns an End token. Names may contain dots, so "Font.Name" is one Ident. A sign starts a
  // number only when a digit follows it: "-12" is one Number, while "- 12" is a Symbol and then a
  // Number.
  Token next() {
    skipBlanks();
    Token t;
    t.line = line_;
    if (pos_ >= text_.size())
      return t;
    QChar c = text_[pos_];
    if (c.isLetter() || c == '_') {
      int start = pos_;
      while (pos_ < text_.size() &&
             (text_[pos_].isLetterOrNumber() || text_[pos_] == '_' || text_[pos_] == '.'))
        ++pos_;
      t.kind = Token::Ident;
      t.text = text_.mid(start, pos_ - start);
      return t;
    }
    // In "1.5e-3" the '-' is taken into the number only because the character before it is 'e'.
    if (c.isDigit() || ((c == '-' || c == '+') && pos_ + 1 < text_.size() && text_[pos_ + 1].isDigit())) {
      int start = pos_++;
      while (pos_ < text_.size() &&
             (text_[pos_].isDigit() || text_[pos_] == '.' || text_[pos_] == 'e' || text_[pos_] == 'E' ||
              ((text_[pos_] == '-' || text_[pos_] == '+') &&
               (text_[pos_ - 1] == 'e' || text_[pos_ - 1] == 'E'))))
        ++pos_;
      t.kind = Token::Number;
      t.text = text_.mid(start, pos_ - start);
      t.number = t.text.toDouble();
      return t;
    }
    // A '$' starts a hexadecimal number: "$FF" keeps the text "$FF" and the number 255. With no
    // hex digits after it, toLongLong fails and the number is 0.
    if (c == '$') {
      int start = ++pos_;
      while (pos_ < text_.size() && isxdigit(text_[pos_].toLatin1()))
        ++pos_;
      t.kind = Token::Number;
      t.text = "$" + text_.mid(start, pos_ - start);
      t.number = double(text_.mid(start, pos_ - start).toLongLong(nullptr, 16));
      return t;
    }
    // A string is a run of quoted pieces and #code characters with nothing between them:
    // 'a'#13#10'b' becomes a, carriage return, line feed, b. Inside quotes a doubled quote stands
    // for one quote, and a quoted piece may not cross a line end.
    if (c == '\'' || c == '#') {
      t.kind = Token::String;
      while (pos_ < text_.size() && (text_[pos_] == '\'' || text_[pos_] == '#')) {
        if (text_[pos_] == '#') {
          int start = ++pos_;
          while (pos_ < text_.size() && text_[pos_].isDigit())
            ++pos_;
          t.text += QChar(text_.mid(start, pos_ - start).toInt());
        } else {
          ++pos_;
          for (;;) {
            if (pos_ >= text_.size() || text_[pos_] == '\n')
              fail("unterminated string");
            if (text_[pos_] == '\'') {
              if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
                t.text += '\'';
                pos_ += 2;
                continue;
              }
              ++pos_;
              break;
            }
            t.text += text_[pos_++];
          }
        }
      }
      return t;
    }
    t.kind = Token::Symbol;
    t.text = QString(c);
    ++pos_;
    return t;
  }

  // The message reads "source:line: what"; a line of 0 means the lexer's current line.
  [[noreturn]] void fail(const QString &what, int line = 0) const {
    throw std::runtime_error(
        QString("%1:%2: %3").arg(source_).arg(line ? line : line_).arg(what).toStdString());
  }

private:
  // Only '\n' advances the line count; '\r' and other whitespace are skipped without counting.
  void skipBlanks() {
    while (pos_ < text_.size()) {
      QChar c = text_[pos_];
      if (c == '\n') {
        ++line_;
        ++pos_;
      } else if (c.isSpace()) {
        ++pos_;
      } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
        while (pos_ < text_.size() && text_[pos_] != '\n')
          ++pos_;
      } else {
        break;
      }
    }
  }
  QString text_;
  QString source_;
  int pos_ = 0;
  int line_ = 1;
};

class Parser {
public:
  // Reads the first token, so tok_ always holds the token not yet consumed.
  Parser(const QString &text, const QString &source) : lex_(text, source) { advance(); }

  // The root block must open with "object"; the class name after the colon is read but not
  // checked.
  void readRoot(TComponent *root) {
    expectIdent("object");
    QString name = ident();
    if (sym(":"))
      ident(); // the form class, already constructed
    root->setName(name);
    readBody(root, root);
    // References to components named later in the resource are set once all exist.
    for (auto &[component, prop, value] : deferred_)
      if (!component->setProperty(prop, value))
        qWarning().noquote() << "form resource: property" << prop << "ignored";
    root->loaded();
  }

private:
  void advance() { tok_ = lex_.next(); }
  bool sym(const char *s) {
    if (tok_.kind == Token::Symbol && tok_.text == QLatin1String(s)) {
      advance();
      return true;
    }
    return false;
  }
  void expectSym(const char *s) {
    if (!sym(s))
      lex_.fail(QString("expected '%1', found '%2'").arg(s, tok_.text));
  }
  QString ident() {
    if (tok_.kind != Token::Ident)
      lex_.fail("expected a name, found '" + tok_.text + "'");
    QString t = tok_.text;
    advance();
    return t;
  }
  void expectIdent(const char *word) {
    if (tok_.kind != Token::Ident || tok_.text.compare(QLatin1String(word), Qt::CaseInsensitive) != 0)
      lex_.fail(QString("expected '%1', found '%2'").arg(word, tok_.text));
    advance();
  }
  bool isWord(const char *word) const {
    return tok_.kind == Token::Ident && tok_.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
  }

  // Reads entries until the matching "end". A nested object block recurses with the child as
  // current, so the child's own "end" calls its loaded() and returns here. The root's loaded() is
  // instead called by readRoot, after the deferred properties. Every child is created with root as
  // its owner, however deep it is nested.
  void readBody(TComponent *root, TComponent *current) {
    for (;;) {
      if (tok_.kind == Token::End)
        lex_.fail("missing 'end'");
      if (isWord("end")) {
        advance();
        if (current != root)
          current->loaded();
        return;
      }
      if (isWord("object") || isWord("inherited") || isWord("inline")) {
        advance();
        QString name = ident();
        expectSym(":");
        int classLine = tok_.line;
        QString cls = ident();
        auto it = registry().find(cls);
        if (it == registry().end())
          lex_.fail("unknown component class " + cls, classLine);
        TComponent *child = it->second(root);
        child->setName(name);
        current->adoptChild(child);
        readBody(root, child);
        continue;
      }
      QString prop = ident();
      expectSym("=");
      DfmValue value = readValue();
      // Names such as "OnClick" are event handlers; their value is still read, to keep the parse
      // in step, and then dropped.
      if (prop.startsWith("On") && prop.size() > 2 && prop[2].isUpper())
        continue; // handlers are bound in code
      // The match is exact apart from case, so "PopupMenu" is deferred but a dotted name ending in
      // it is not.
      static const QStringList references = {"Menu", "PopupMenu", "Associate", "FocusControl"};
      if (references.contains(prop, Qt::CaseInsensitive)) {
        deferred_.push_back({current, prop, value});
        continue;
      }
      if (!current->setProperty(prop, value))
        qWarning().noquote() << "form resource: property" << prop << "of" << current->ClassName()
                             << "ignored";
    }
  }

  // Reads one value and leaves the token after it in tok_. A number keeps its text, its real value
  // and a truncated integer: 2.7 gives number 2 and -2.7 gives -2.
  DfmValue readValue() {
    DfmValue v;
    if (tok_.kind == Token::Number) {
      v.kind = DfmValue::Number;
      v.real = tok_.number;
      v.number = (long long)tok_.number;
      v.text = tok_.text;
      advance();
      return v;
    }
    if (tok_.kind == Token::String) {
      v.kind = DfmValue::String;
      v.text = tok_.text;
      advance();
      // Pieces joined with '+', also across lines, form one string: 'ab' + 'cd' gives "abcd".
      while (sym("+")) {
        if (tok_.kind != Token::String)
          lex_.fail("expected a string after '+'");
        v.text += tok_.text;
        advance();
      }
      return v;
    }
    if (tok_.kind == Token::Ident) {
      v.kind = DfmValue::Ident;
      v.text = tok_.text;
      advance();
      return v;
    }
    // A set is a bracketed list of names; commas between them are optional.
    if (sym("[")) {
      v.kind = DfmValue::Set;
      while (!sym("]")) {
        v.items << ident();
        sym(",");
      }
      return v;
    }
    // Each item is read as a full value, but only its text is kept in items.
    if (sym("(")) {
      v.kind = DfmValue::List;
      while (!sym(")")) {
        DfmValue item = readValue();
        v.items << item.text;
      }
      return v;
    }
    // The texts of the tokens inside the braces are joined, so hex digits come back as written
    // even when the lexer split them: "0A1B" lexes as Number "0" and Ident "A1B" and joins to
    // "0A1B".
    if (sym("{")) {
      v.kind = DfmValue::Binary;
      while (!sym("}")) {
        if (tok_.kind == Token::End)
          lex_.fail("unterminated binary data");
        v.text += tok_.text;
        advance();
      }
      return v;
    }
    // A collection is skipped by counting nested angle brackets; the value is a List with no
    // items.
    if (sym("<")) {
      v.kind = DfmValue::List;
      int depth = 1;
      while (depth > 0) {
        if (tok_.kind == Token::End)
          lex_.fail("unterminated collection");
        if (tok_.kind == Token::Symbol && tok_.text == "<")
          ++depth;
        else if (tok_.kind == Token::Symbol && tok_.text == ">")
          --depth;
        advance();
      }
      return v;
    }
    // fail never returns, so no value follows.
    lex_.fail("unexpected '" + tok_.text + "'");
  }

  Lexer lex_;
  Token tok_;
  // A property held back until every component of the resource exists; the pointer is to a
  // component owned by the root.
  struct Deferred {
    TComponent *component;
    QString prop;
    DfmValue value;
  };
  std::vector<Deferred> deferred_;
};

} // namespace

// A second registration under the same name replaces the first.
void registerComponentClass(const QString &className, ComponentFactory factory) {
  registry()[className] = std::move(factory);
}

void loadFormText(TComponent *root, const QString &text, const QString &sourceName) {
  Parser(text, sourceName).readRoot(root);
}

// The resource is read as UTF-8, and its path names the source in error messages.
void loadFormResource(TComponent *root, const QString &resourcePath) {
  QFile file(resourcePath);
  if (!file.open(QIODevice::ReadOnly))
    throw std::runtime_error(("form resource missing: " + resourcePath).toStdString());
  loadFormText(root, QString::fromUtf8(file.readAll()), resourcePath);
}
