#pragma once
// The links half of the window chrome: the logos and author entries open their web pages.
#include <QString>

class TForm;
class TImage;

// Opens the address in the desktop's default browser, once. The check for a running browser
// that once started a second browser program by its name is kept, but that step starts nothing.
void OpenWebPage(TForm &W, const QString &address);

// True when a running process has exactly this executable file name, letter case aside.
bool IsProcessRunning(const QString &name);

// The pictures of the university's and the institute's logos.
void showUniversityLogo(TImage &image);
void showInstituteLogo(TImage &image);
