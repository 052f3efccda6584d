#include "geometry/string_separator.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <limits>
#include <string>

#include "platform/c_number.h"
#include "platform/text_codec.h"

namespace qv {

namespace {

// Characters that form a token by themselves: ( ) , : ; = [ ] { }
constexpr bool IsSingleCharacterToken(unsigned char c) {
  switch (c) {
    case '(': case ')': case ',': case ':': case ';': case '=': case '[': case ']': case '{': case '}':
      return true;
    default:
      return false;
  }
}

constexpr bool IsLineEnd(unsigned char c) { return c == 0 || c == '\n' || c == '\r'; }

// What each byte is to the splitter, looked up once per byte: most bytes are plain text.
enum class CharClass : uint8_t { kText, kBlank, kQuote, kSingle, kLineEnd, kLeadByte };

constexpr std::array<CharClass, 256> kCharClasses = [] {
  std::array<CharClass, 256> classes{};
  for (int c = 0; c < 256; ++c) {
    const auto byte = static_cast<unsigned char>(c);
    CharClass& kind = classes[byte];
    if (IsCp932LeadByte(byte)) kind = CharClass::kLeadByte;
    else if (IsLineEnd(byte)) kind = CharClass::kLineEnd;
    else if (byte == ' ' || byte == '\t') kind = CharClass::kBlank;
    else if (byte == '"') kind = CharClass::kQuote;
    else if (IsSingleCharacterToken(byte)) kind = CharClass::kSingle;
    else kind = CharClass::kText;
  }
  return classes;
}();

constexpr bool IsCBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

double ParseDouble(std::string_view text) {
  while (!text.empty() && IsCBlank(text.front())) text.remove_prefix(1);
  std::string_view body = text;
  if (!body.empty() && body.front() == '+') {
    body.remove_prefix(1);
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) return 0.0;
  }
  double value = 0.0;
  const char* end = body.data() + body.size();
  const auto [stop, error] = std::from_chars(body.data(), end, value);
  if (error == std::errc() && !(stop < end && (*stop == 'x' || *stop == 'X'))) return value;
  if (error == std::errc::invalid_argument) return 0.0;
  // Out of range, or a hexadecimal number: the C library's reading, in the C locale.
  const std::string copy(text);
  return StrtodInCLocale(copy.c_str());
}

int32_t ParseInt(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsCBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int64_t value = 0;
  constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > kLimit) value = kLimit;  // saturate; more digits change nothing
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

int32_t StringSeparator::Separate(std::string_view line) {
  // Every token is a contiguous run of the line (quotes are delimiters, never content), so a
  // token is a view of [start, pos).
  int32_t count = 0;
  auto addToken = [&](std::string_view text) {
    if (static_cast<size_t>(count) < tokens_.size()) tokens_[static_cast<size_t>(count)] = text;
    else tokens_.push_back(text);
    ++count;
  };
  bool quoted = false;
  size_t start = 0;
  size_t pos = 0;
  const size_t size = line.size();
  auto storePending = [&](size_t end) {
    if (end > start) addToken(line.substr(start, end - start));
  };
  while (pos < size) {
    const CharClass kind = kCharClasses[static_cast<unsigned char>(line[pos])];
    if (kind == CharClass::kText) {
      ++pos;
      continue;
    }
    // A double-byte character travels as one, so a trail byte equal to [ { " or \ is never
    // taken for punctuation. A stray lead byte right before the line end stays alone: the line
    // end is never swallowed into a name.
    if (kind == CharClass::kLeadByte) {
      pos += pos + 1 < size && !IsLineEnd(static_cast<unsigned char>(line[pos + 1])) ? 2 : 1;
      continue;
    }
    if (kind == CharClass::kLineEnd) break;
    if (kind == CharClass::kBlank) {
      if (!quoted) {
        storePending(pos);
        start = pos + 1;
      }
      ++pos;
      continue;
    }
    if (kind == CharClass::kQuote) {
      if (quoted) {
        addToken(line.substr(start, pos - start));  // "" is one empty token
        quoted = false;
      } else {
        storePending(pos);
        quoted = true;
      }
      start = ++pos;
      continue;
    }
    // A character that is a token by itself, unless quoted.
    if (!quoted) {
      storePending(pos);
      addToken(line.substr(pos, 1));
      start = pos + 1;
    }
    ++pos;
  }
  storePending(pos);  // also an unterminated quote: the text so far
  count_ = count;
  return count_;
}

std::string_view StringSeparator::Token(int32_t index) const {
  if (index < 0 || index >= count_) return {};
  return tokens_[static_cast<size_t>(index)];
}

bool StringSeparator::TokenIs(int32_t index, std::string_view text) const {
  return index >= 0 && index < count_ && EqualsAsciiNoCase(tokens_[static_cast<size_t>(index)], text);
}

bool StringSeparator::IsKeyword(std::string_view text, int32_t minimumCount) const {
  return count_ >= minimumCount && count_ >= 1 && EqualsAsciiNoCase(tokens_[0], text);
}

double StringSeparator::TokenFloat(int32_t index) const {
  if (index < 0 || index >= count_) return 0.0;
  return ParseDouble(tokens_[static_cast<size_t>(index)]);
}

int32_t StringSeparator::TokenInt(int32_t index) const {
  if (index < 0 || index >= count_) return 0;
  return ParseInt(tokens_[static_cast<size_t>(index)]);
}

int32_t FileStringSeparator::ReadLine() {
  line_.clear();
  bool readAny = false;
  int c;
  while ((c = std::getc(file_)) != EOF) {
    readAny = true;
    if (c == '\n') break;
    if (c == '\r') {
      const int next = std::getc(file_);
      if (next != '\n' && next != EOF) std::ungetc(next, file_);
      break;
    }
    if (line_.size() >= kMaxLineBytes) return EndInput(true);
    line_.push_back(static_cast<char>(c));
    if (IsCp932LeadByte(static_cast<unsigned char>(c))) {
      const int trail = std::getc(file_);  // taken along unseen
      if (trail == EOF) break;
      line_.push_back(static_cast<char>(trail));
    }
  }
  if (!readAny) return EndInput(false);
  return Separate(line_);
}

bool AsciiFileString::ReadBlock() {
  if (fileEnded_) return false;
  // The unread bytes move to the front; the block grows only for a line longer than a block.
  if (begin_ > 0) {
    std::memmove(block_.data(), block_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  if (block_.size() < end_ + kBlockBytes) block_.resize(end_ + kBlockBytes);
  const size_t got = std::fread(block_.data() + end_, 1, kBlockBytes, file_);
  end_ += got;
  if (got < kBlockBytes) fileEnded_ = true;
  return got > 0;
}

int32_t AsciiFileString::ReadLine() {
  size_t scanned = 0;  // bytes after begin_ known to hold no line feed
  std::string_view line;
  for (;;) {
    const char* unread = block_.data() + begin_;
    const size_t available = end_ - begin_;
    const void* feed = available > scanned ? std::memchr(unread + scanned, '\n', available - scanned) : nullptr;
    if (feed) {
      const size_t length = static_cast<size_t>(static_cast<const char*>(feed) - unread) + 1;
      if (length > kMaxLineBytes) return EndInput(true);
      line = std::string_view(unread, length);
      break;
    }
    if (available > kMaxLineBytes) return EndInput(true);
    scanned = available;
    if (!ReadBlock()) {  // (which may have moved the unread bytes)
      if (end_ == begin_) return EndInput(false);
      line = std::string_view(block_.data() + begin_, end_ - begin_);  // the last line, without a line feed
      break;
    }
  }
  begin_ += line.size();
  ++lineNumber_;
  return Separate(line);
}

size_t AsciiFileString::ReadBytes(unsigned char* out, size_t size) {
  const size_t buffered = std::min(size, end_ - begin_);
  if (buffered > 0) {
    std::memcpy(out, block_.data() + begin_, buffered);
    begin_ += buffered;
  }
  size_t got = buffered;
  if (got < size && !fileEnded_) {
    got += std::fread(out + got, 1, size - got, file_);
    if (got < size) fileEnded_ = true;
  }
  return got;
}

}  // namespace qv
