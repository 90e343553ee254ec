#include "selection/RenameList.h"

namespace tv {

int folderDepth(const QString& path) { return static_cast<int>(path.count(QLatin1Char('/'))); }

}  // namespace tv
