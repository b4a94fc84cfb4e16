#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "rmscript/Error.h"
#include "rmscript/Token.h"

namespace rmscript {

// Turns script bytes into tokens with byte positions. One byte of look-ahead and a
// stack of pushed-back tokens; keywords are plain identifiers here.
class Lexer {
 public:
  static constexpr const char* kOpChars = "+*/-=!><&|^%~";
  static constexpr const char* kIdentChars =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";

  bool allowJSON = false;
  std::string opChars = kOpChars;
  std::string identChars = kIdentChars;

  // Prepares the state for a new text. The text must outlive the parse.
  void begin(std::string_view text);
  Token token();
  void push(const Token& t);

  int line = 1;
  int tokenMin = 0, tokenMax = 0, oldTokenMin = 0, oldTokenMax = 0;
  int readPos = 0;

  [[noreturn]] void error(ErrorDef e, int pmin, int pmax);
  [[noreturn]] void invalidChar(int c);

 private:
  struct Pushed {
    Token t;
    int min, max;
  };

  Token scan();
  int readChar();
  bool readRaw(int& c);  // one byte from the input itself, no look-ahead
  Token number(int first);
  Token dot();
  Token hex();
  static Token wholeNumber(double n);
  Token opRun(int first);
  Token identifier(int first);
  std::string readString(int until);
  void escape(int c, std::string& out, int quotePos, int startLine);
  Token tokenComment(const std::string& op, int c);
  void lineComment(int c);
  void blockComment(int c);
  static Token punctuation(int c);
  static void appendUtf8(std::string& out, int k);

  std::string_view text_;
  size_t inPos_ = 0;
  int ch_ = -1;
  int rangeEnd_ = -1;  // set when a number ended at "...": its last byte
  std::vector<Pushed> tokens_;
  std::array<bool, 256> ops_{}, idents_{};
};

}  // namespace rmscript
