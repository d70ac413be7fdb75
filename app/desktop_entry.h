#pragma once
// The texts that tie data files to the program on a Linux desktop: the desktop entry's command
// and the names shared by the desktop entry, the MIME type and the icon.
#include <QString>

// The MIME type of data files ("*.mvq"), the desktop entry's file name and the icon's name.
inline constexpr const char *kDataFileMimeType = "application/x-morvane-data";
inline constexpr const char *kDesktopEntryName = "morvane.desktop";
inline constexpr const char *kIconName = "morvane";

// The program's path as one argument of a desktop entry's Exec key: in double quotes whenever it
// holds a blank or another character that the key reserves (with the characters that quoting
// reserves escaped), then written as a desktop-entry string (backslashes doubled, "%" as "%%").
// Throws when the path holds a line break or a tab, which an Exec key cannot carry.
QString desktopExecProgram(const QString &programPath);

// The desktop entry for the program at this path, made from the template that is installed
// with the program: the file arrives as one argument, blanks and all.
QString desktopEntryFor(const QString &programPath);
