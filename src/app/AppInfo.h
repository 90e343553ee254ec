#pragma once

#include <QString>

namespace tv {

// "Version " + major + "." + minor + "." + revision.
QString versionText(int major, int minor, int revision);

// The program's own version text, Version 3.4.2.
QString programVersionText();

// The address the home page link, the View menu and the About box open:
// the program's own manual, where it is found beside the program or in its
// install's share folders.
QString homePageAddress();

}  // namespace tv
