/*
 * Converts between text and numbers with classic rules, and answers questions about the command
 * line and file paths. StrToInt, TryStrToInt and StrToIntDef share parseInt, while StrToFloat and
 * TryStrToFloat share parseFloat; they differ only in how a failure is reported. parseFloat and
 * FloatToStr both read the global FormatSettings separator, so loadFormatSettingsFromLocale must
 * run before either one for locale-aware text. ParamStr and ParamCount read an argument list that
 * setCommandLine fixes; until it is called, they take the list from the running QCoreApplication.
 */
#include "vcl/sysutils.h"
#include "vcl/exception.h"
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <sys/stat.h>

TFormatSettings FormatSettings;

void loadFormatSettingsFromLocale() {
  // Locales with a multi-character separator cannot be expressed as a single character; keep ".".
  const QString point = QLocale::system().decimalPoint();
  // A locale whose point is "," yields ','. An empty or longer separator string falls back to '.'.
  FormatSettings.DecimalSeparator = point.size() == 1 ? point.at(0) : QChar('.');
}

QString IntToStr(long long value) {
  return QString::number(value);
}

namespace {

bool isDigit(QChar c) {
  return c.unicode() >= '0' && c.unicode() <= '9';
}

int hexValue(QChar c) {
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9')
    return u - '0';
  if (u >= 'a' && u <= 'f')
    return u - 'a' + 10;
  if (u >= 'A' && u <= 'F')
    return u - 'A' + 10;
  return -1;
}

// Classic integer syntax: leading blanks, an optional sign, then decimal digits or "$"/"0x" and hex
// digits, and nothing after them. Hex covers the 32 bits (so "$FFFFFFFF" is -1); decimal must fit.
bool parseInt(const QString &text, int &value) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  // Only spaces are skipped, not tabs. Trailing spaces fail later, because every remaining
  // character must be a digit.
  while (i < n && text[i] == QLatin1Char(' '))
    ++i;
  bool negative = false;
  if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
    negative = text[i] == QLatin1Char('-');
    ++i;
  }
  bool hex = false;
  if (i < n && text[i] == QLatin1Char('$')) {
    hex = true;
    ++i;
  } else if (i + 1 < n && text[i] == QLatin1Char('0') &&
             (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
    hex = true;
    i += 2;
  }
  // Rejects texts with no digits after the prefix, such as "", "-", "$" or "0x".
  if (i == n)
    return false;
  uint64_t magnitude = 0;
  for (; i < n; ++i) {
    if (hex) {
      const int d = hexValue(text[i]);
      if (d < 0)
        return false;
      magnitude = magnitude * 16 + uint64_t(d);
      // The limit is checked after every digit, so magnitude can never overflow. A ninth
      // significant hex digit fails.
      if (magnitude > 0xFFFFFFFFull)
        return false;
    } else {
      if (!isDigit(text[i]))
        return false;
      magnitude = magnitude * 10 + uint64_t(text[i].unicode() - '0');
      if (magnitude > 2147483648ull)
        return false;
    }
  }
  if (hex) {
    uint32_t bits = uint32_t(magnitude);
    if (negative)
      bits = 0u - bits;
    value = int32_t(bits);
    return true;
  }
  if (!negative && magnitude > 2147483647ull)
    return false;
  // Negating in 64 bits keeps 2147483648 representable, so "-2147483648" becomes INT_MIN without
  // overflow.
  value = negative ? int(-int64_t(magnitude)) : int(magnitude);
  return true;
}

locale_t cNumericLocale() {
  // Qt sets the C library's locale from the environment on Unix, so conversions name "C" explicitly.
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
  return locale;
}

// Classic float syntax: blanks, sign, digits with the user's separator, optional exponent, blanks.
// The accepted text is rewritten in C syntax and converted with correct rounding.
bool parseFloat(const QString &text, long double &value) {
  const QChar separator = FormatSettings.DecimalSeparator;
  qsizetype i = 0, n = text.size();
  while (i < n && text[i] == QLatin1Char(' '))
    ++i;
  // Trailing spaces are dropped by shrinking n, so the final check i != n ignores them.
  while (n > i && text[n - 1] == QLatin1Char(' '))
    --n;
  std::string c;
  if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
    c += char(text[i++].unicode());
  int digits = 0;
  // digits counts integer and fraction digits together. Both "5" and ",5" (with a ',' separator)
  // are accepted, but a lone separator is not.
  for (; i < n && isDigit(text[i]); ++i, ++digits)
    c += char(text[i].unicode());
  // Only the user's separator is accepted. With ',' in effect, "1.5" stops at '.' and fails the i
  // != n check.
  if (i < n && text[i] == separator) {
    c += '.';
    for (++i; i < n && isDigit(text[i]); ++i, ++digits)
      c += char(text[i].unicode());
  }
  if (digits == 0)
    return false;
  if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
    c += 'e';
    ++i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
      c += char(text[i++].unicode());
    int exponentDigits = 0;
    for (; i < n && isDigit(text[i]); ++i, ++exponentDigits)
      c += char(text[i].unicode());
    // An exponent marker with no digits, as in "1e" or "1e+", is rejected.
    if (exponentDigits == 0)
      return false;
  }
  if (i != n)
    return false;
  // The C string always uses '.', so it is parsed under the fixed "C" locale, whatever the process
  // locale is.
  const long double result = strtold_l(c.c_str(), nullptr, cNumericLocale());
  // Overflow such as "1e99999" gives infinity and is rejected. Underflow is not rejected.
  if (std::isinf(result))
    return false; // beyond the extended range
  value = result;
  return true;
}

} // namespace

int StrToInt(const QString &text) {
  int value = 0;
  if (!parseInt(text, value))
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
  return value;
}

bool TryStrToInt(const QString &text, int &value) {
  return parseInt(text, value);
}

int StrToIntDef(const QString &text, int fallback) {
  int value = 0;
  return parseInt(text, value) ? value : fallback;
}

long double StrToFloat(const QString &text) {
  long double value = 0;
  if (!parseFloat(text, value))
    throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
  return value;
}

bool TryStrToFloat(const QString &text, long double &value) {
  return parseFloat(text, value);
}

QString FloatToStr(long double value) {
  if (std::isnan(value))
    return QStringLiteral("NAN");
  if (std::isinf(value))
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
  if (value == 0)
    return QStringLiteral("0");

  // The classic conversion takes 18 significant digits of the extended value and then rounds them
  // half up to the 15 that are shown; doing the same keeps texts identical in halfway cases.
  char buffer[64];
  // Seventeen digits after the point give 18 significant digits, in the form
  // d.ddddddddddddddddde±xx.
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 17);
  const std::string scientific(buffer, written.ptr); // d.ddddddddddddddddde[+-]xx
  // Removes the point, leaving 18 digit characters.
  std::string digits = scientific.substr(0, 1) + scientific.substr(2, 17);
  int exponent = std::atoi(scientific.c_str() + scientific.find('e') + 1);

  constexpr int precision = 15;
  // Rounds half up on the 16th digit alone. For example, 2/3 gives digits 666666666666666667; the
  // 16th digit is '6', so the result is 666666666666667.
  const bool roundUp = digits[precision] >= '5';
  digits.resize(precision);
  if (roundUp) {
    int k = precision - 1;
    // Carries through trailing nines. If every one of the 15 digits is 9, the loop ends with k ==
    // -1.
    while (k >= 0 && digits[k] == '9')
      digits[k--] = '0';
    if (k >= 0) {
      ++digits[k];
    } else {
      // All nines become "1" followed by zeros, still 15 digits long, with the exponent raised by
      // one. For example, 999.9999999999999 becomes 1000.
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent;
    }
  }
  // Trailing zeros are removed, but one digit always stays, so "1000" keeps its "1".
  while (digits.size() > 1 && digits.back() == '0')
    digits.pop_back();

  const QString separator(FormatSettings.DecimalSeparator);
  QString result = value < 0 ? QStringLiteral("-") : QString();
  // 1e15 gives digits "1" and prints "1E15". 1.5e-5 prints "1.5E-5".
  if (exponent >= precision || exponent < -4) {
    result += QLatin1Char(digits[0]);
    if (digits.size() > 1)
      result += separator + QString::fromLatin1(digits.substr(1));
    result += QLatin1Char('E') + QString::number(exponent);
  } else if (exponent >= 0) {
    const size_t whole = size_t(exponent) + 1;
    // Fewer digits than integer places are padded with zeros. For 1200, digits are "12", whole is
    // 4, and the result is "1200".
    if (digits.size() <= whole) {
      result += QString::fromLatin1(digits) + QString(qsizetype(whole - digits.size()), QLatin1Char('0'));
    } else {
      result += QString::fromLatin1(digits.substr(0, whole)) + separator +
                QString::fromLatin1(digits.substr(whole));
    }
  } else {
    // Exponents from -1 to -4 print as plain decimals. For 0.0123, the exponent is -2, giving "0"
    // + separator + "0" + "123".
    result += QLatin1Char('0') + separator + QString(qsizetype(-exponent - 1), QLatin1Char('0')) +
              QString::fromLatin1(digits);
  }
  return result;
}

QString Trim(const QString &text) {
  qsizetype first = 0, last = text.size();
  // Every character up to ' ' counts as a blank, including tabs and line ends.
  while (first < last && text[first].unicode() <= ' ')
    ++first;
  while (last > first && text[last - 1].unicode() <= ' ')
    --last;
  return text.mid(first, last - first);
}

namespace {
QStringList &commandLine() {
  static QStringList arguments;
  return arguments;
}
bool commandLineSet = false;

const QStringList &currentCommandLine() {
  // Until setCommandLine is called, the list is re-read from the application on each call. With
  // neither an application nor a call, it stays empty.
  if (!commandLineSet && QCoreApplication::instance())
    commandLine() = QCoreApplication::arguments();
  return commandLine();
}
} // namespace

void setCommandLine(const QStringList &arguments) {
  commandLine() = arguments;
  commandLineSet = true;
}

QString ParamStr(int index) {
  const QStringList &arguments = currentCommandLine();
  return index >= 0 && index < arguments.size() ? arguments[index] : QString();
}

int ParamCount() {
  // max keeps the count at 0 when the list is empty, instead of -1.
  return std::max(0, int(currentCommandLine().size()) - 1);
}

bool FileExists(const QString &path) {
  if (path.isEmpty())
    return false;
  struct stat info;
  // stat follows symbolic links, and only regular files count, so a directory returns false.
  return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

QString ExtractFilePath(const QString &path) {
  // With no '/', lastIndexOf gives -1 and the result is "". For "/a/b.txt", the result is "/a/".
  return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString ExtractFileName(const QString &path) {
  return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString ExtractFileExt(const QString &path) {
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  // The dot must come after the last slash. "dir.d/file" gives "", and "file" gives "" because -1
  // > -1 is false.
  return dot > path.lastIndexOf(QLatin1Char('/')) ? path.mid(dot) : QString();
}

QString applicationFolder() {
  if (QCoreApplication::instance())
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
  // With no application object, the folder comes only from a list given to setCommandLine.
  return ExtractFilePath(ParamStr(0));
}
