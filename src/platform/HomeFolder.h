#pragma once

#include <QString>

namespace tv {

// The user's home folder: $HOME when it is set, else the password
// database's entry for the user; "" when neither names one. An absolute
// path comes back cleaned, without a trailing "/" (except "/" itself);
// anything else as it was found, for the caller to refuse.
QString userHomeFolder();

}  // namespace tv
