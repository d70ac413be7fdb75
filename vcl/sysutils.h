#pragma once
// Run-time functions with the classic semantics the windows were written against.
#include <QString>
#include <QStringList>

// The user's number format. Taken from the system locale at start; tests may set it.
struct TFormatSettings {
  QChar DecimalSeparator = '.';
};
extern TFormatSettings FormatSettings;
// Reads the decimal separator from the system locale (called once at start).
void loadFormatSettingsFromLocale();

QString IntToStr(long long value);
// Leading blanks, an optional sign, then decimal digits or "$" (or "0x") and hex digits, nothing
// after them; anything else raises EConvertError "'x' is not a valid integer value".
int StrToInt(const QString &text);
bool TryStrToInt(const QString &text, int &value);
int StrToIntDef(const QString &text, int fallback);
// Decimal number with the user's decimal separator and an optional exponent, blanks around it;
// raises EConvertError "'x' is not a valid floating point value".
long double StrToFloat(const QString &text);
bool TryStrToFloat(const QString &text, long double &value);
// General format: at most 15 significant digits, no trailing zeros, exponent form
// ("1.33333333333333E-5", "1E15") when the exponent is below -4 or at least 15.
QString FloatToStr(long double value);
// Removes blanks and control characters (up to " ") at both ends.
QString Trim(const QString &text);

// The command line: ParamStr(0) is the executable, ParamStr(1) the first argument.
void setCommandLine(const QStringList &arguments);
QString ParamStr(int index);
int ParamCount();

bool FileExists(const QString &path);
// Folder part with its trailing "/" ("" when there is none).
QString ExtractFilePath(const QString &path);
// The text after the last "/".
QString ExtractFileName(const QString &path);
// The extension with its dot, "" when there is none.
QString ExtractFileExt(const QString &path);
// The folder of the running executable, with a trailing "/".
QString applicationFolder();
