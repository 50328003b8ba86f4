// The installer's own texts (UTF-8; shown as they are).
#pragma once

namespace setup {

inline constexpr const char* kSetupTitle = "Velkaroのセットアップ";
inline constexpr const char* kCancelCaption = "Velkaro";
inline constexpr const char* kCancelledAtDirectory = "Velkaroのセットアップは中止されました";
inline constexpr const char* kCancelledAtOverwrite = "Velkaroのセットアップを中止しました";
// These two texts frame a directory name: the first goes before it, and the second, which starts
// with a space and holds a line break, goes after it.
inline constexpr const char* kCreateQuestionStart = "ディレクトリ ";
inline constexpr const char* kCreateQuestionEnd = " は存在していません\n作成してもいいですか";
inline constexpr const char* kGroupFailed =
    "アイコン登録の時、エラーが発生しました\n直接アイコンをダブルクリックして実行してください";

inline constexpr const char* kDirectoryTitle = "Velkaroのディレクトリを指定";
// Asks the player to press OK to accept the directory shown, or to type a new directory name.
inline constexpr const char* kDirectoryText257 =
    "Velkaroを次のディレクトリにセットアップします。\n"
    "このディレクトリで正しいときは <OK> ボタンを選択してください。\n"
    "別のディレクトリにセットアップしたいときは、新しいディレクトリ名を入力してください";
// Says that <終了> ends setup here and that the target directory can still be changed afterwards.
inline constexpr const char* kText258 =
    "Velkaroのセットアップをここで中断したいときは、  <終了> ボタンを選択してください。"
    "また、セットアップ先のディレクトリはこの後でも再度変更できます。";
inline constexpr const char* kDirectoryGroup = "ディレクトリ:";

inline constexpr const char* kOverwriteTitle = "上書き選択";
// Reports an earlier version in the target directory: OK overwrites it, and <戻る> goes back to
// choose another directory.
inline constexpr const char* kOverwriteText257 =
    "次に示すセットアップ先のディレクトリに、以前のバージョンの　Velkaro が見つかりました。\n"
    "以前のバージョンに上書きしてもよければ、<OK> ボタンを選択してください。\n"
    "新しいバージョンを別のディレクトリにセットアップしたいときは、<戻る>ボタンを選択してください。";

inline constexpr const char* kCopyTitle = "ファイルのコピー";
// Asks the player to wait while the files are copied; the blank line and the leading spaces set
// its layout.
inline constexpr const char* kCopyText =
    "Velkaroのファイルをコピーてしています。\n\n   　　　　　少々お待ちください......";

} // namespace setup
