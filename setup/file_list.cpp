// The copy announcement.
#include "setup/file_list.h"

namespace setup {

std::string CopyAnnouncement(std::string_view fileName) {
    return "ファイル" + std::string(fileName) + "をコピーしています";
}

} // namespace setup
