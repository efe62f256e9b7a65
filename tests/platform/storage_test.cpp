/*
 * Runs the services that keep or read files against a temporary folder: preferences, the data
 * folder, assets, settings, texts and notifications. These services hold static state, so the
 * fixture points them at its folder and puts them back afterwards. Most tests write a file, load
 * the service and compare what it answers, often loading twice to stand for a restart. The last
 * test needs no folder and checks which links may be opened.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/config.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/localization.h"
#include "platform/notifications.h"
#include "platform/prefs.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// A fresh folder that serves as both the data folder and the asset folder.
class Storage : public testing::Test {
 protected:
  Storage() {
    // Replaces the trailing X letters in place, so folder holds the real name only from here on.
    EXPECT_TRUE(mkdtemp(folder.data()));
    Assets::SetRoot(folder);
  }
  // The asset root goes back first, because the texts and settings are then loaded again from it.
  // The folder is deleted last, once nothing is using it.
  ~Storage() override {
    DataFolder::Close();
    Prefs::Open("");
    Assets::SetRoot(asset_root_);
    Localization::Load();
    Config::Load();
    fs::remove_all(folder);
  }

  // Creates the parent folders too, so a name such as "texts/a.tsv" works. A failed assertion here
  // returns from this helper only; the calling test goes on.
  void Write(const std::string& name, std::string_view content) const {
    fs::create_directories(fs::path(folder + "/" + name).parent_path());
    ASSERT_TRUE(Files::WriteAtomically(folder + "/" + name, content));
  }

  std::string folder = testing::TempDir() + "farstride-XXXXXX";

 private:
  // Initialised before the constructor's body runs, so it remembers the root that was set before
  // the fixture changed it.
  std::string asset_root_ = Assets::Root();
};

TEST_F(Storage, PrefsSurviveARestartAndAFailedWrite) {
  Prefs::Open(folder);
  Prefs::SetString("name", "용사");
  Prefs::SetFloat("volume", 0.3f);
  ASSERT_TRUE(Prefs::Save());
  EXPECT_EQ(fs::status(folder + "/prefs.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);

  const auto before = Files::Read(folder + "/prefs.json");
  // A folder under the name of the temporary file makes the save fail. The old file must stay as
  // it was, and the unsaved value must stay in memory for the next save to write.
  fs::create_directory(folder + "/prefs.json.new");
  Prefs::SetInt("term", 1);
  EXPECT_FALSE(Prefs::Save());
  EXPECT_EQ(Files::Read(folder + "/prefs.json"), before);
  fs::remove(folder + "/prefs.json.new");
  EXPECT_TRUE(Prefs::Save());

  // Opening again reads the values back from disk, as a restart would.
  Prefs::Open(folder);
  EXPECT_EQ(Prefs::GetString("name"), "용사");
  EXPECT_EQ(Prefs::GetFloat("volume"), 0.3f);
  EXPECT_EQ(Prefs::GetInt("term"), 1);
  // The key exists but holds a string, so the fallback is returned.
  EXPECT_EQ(Prefs::GetInt("name", 4), 4);
}

TEST_F(Storage, UnreadablePrefsAreSetAsideEachTime) {
  // The first is cut off; the second is valid JSON but not an object. Both count as unreadable,
  // and the second copy gets a number so that it does not replace the first.
  for (const char* damaged : {"{\"a\":", "[]"}) {
    Write("prefs.json", damaged);
    Prefs::Open(folder);
    Prefs::SetInt("a", 1);
    EXPECT_TRUE(Prefs::Save());
  }
  EXPECT_EQ(Files::Read(folder + "/prefs.json.unreadable"), "{\"a\":");
  EXPECT_EQ(Files::Read(folder + "/prefs.json.unreadable2"), "[]");
}

TEST_F(Storage, TheDataFolderIsLockedAndKeepsTheDeviceId) {
  ASSERT_EQ(DataFolder::Open(folder + "/data"), std::nullopt);
  // Runs in a child process, so the lock is tried from outside its owner. Open returns an error or
  // nullopt, so exit code 0 means that the second opening was refused.
  EXPECT_EXIT(_exit(DataFolder::Open(folder + "/data") ? 0 : 1), testing::ExitedWithCode(0), "");
  Device::SetUniqueId("");
  const std::string id = Device::UniqueId();
  Device::SetUniqueId("");
  EXPECT_EQ(Device::UniqueId(), id);
}

TEST_F(Storage, AssetPathsCannotLeaveTheFolder) {
  // Lies just above the asset root set below, so a failed read comes from the refused path and not
  // from a missing file.
  Write("secret", "x");
  Write("assets/a/b.txt", "y");
  Assets::SetRoot(folder + "/assets");
  EXPECT_EQ(Assets::ReadText("a/b.txt"), "y");
  // A step up at the start, one that first goes down into a folder, and an absolute path.
  for (const std::string& path : {std::string("../secret"), std::string("a/../../secret"), folder + "/secret"}) {
    EXPECT_FALSE(Assets::ReadText(path)) << path;
  }
  EXPECT_TRUE(Assets::List("..").empty());
}

TEST_F(Storage, ThePlayersSettingsOverrideTheShippedOnes) {
  // The value contains both = and #, and must be kept whole: only the first = separates, and a #
  // inside a line starts no comment.
  Write("settings.ini", "# a = no\nlink = https://a.example/?x=1#y\nflag = true\n");
  // The Windows line ending must not become part of the value. The fallback of true below shows
  // that false was really read.
  Write("data/settings.ini", "flag=false\r\n");
  Config::Load(folder + "/data");
  EXPECT_EQ(Config::Get("link"), "https://a.example/?x=1#y");
  EXPECT_FALSE(Config::GetBool("flag", true));
}

TEST_F(Storage, TextsFollowTheChoiceAndElseTheDevice) {
  // The columns are key, English, Korean and Japanese. The second line also starts with # but is
  // an entry, not a note.
  Write("texts/a.tsv", "# note\n#{0} hi\tHi\t안녕\tやあ\n");
  Localization::Load();
  Device::SetSystemLanguage("Korean");
  EXPECT_EQ(Localization::Translate("#{0} hi"), "안녕");
  // No column exists for German, so English is shown.
  Device::SetSystemLanguage("German");
  EXPECT_EQ(Device::LanguageCode(), "de");
  EXPECT_EQ(Localization::Translate("#{0} hi"), "Hi");
  // An explicit choice wins over the device's language, which is still German.
  Localization::SetLanguage("Japanese");
  EXPECT_EQ(Localization::Translate("#{0} hi"), "やあ");
}

TEST_F(Storage, TheTextCheckerFindsEachFault) {
  // The first entry is correct, as placeholders may change order between languages. The second
  // lacks a translation, the third formats {0} differently, and the other file defines "ok" again.
  Write("texts/a.tsv", "ok\t{0} {1}\t{1} {0}\t{0}{1}\nshort\ta\tb\nodd\t{0:n0}\t{0}\t{0:n0}\n");
  Write("texts/b.tsv", "ok\ta\tb\tc\n");
  EXPECT_THAT(Localization::CheckTables(), ElementsAre(HasSubstr("\"short\" lacks"), HasSubstr("\"odd\" has differing"),
                                                       HasSubstr("\"ok\" is already defined")));
}

TEST_F(Storage, TheShippedTextsAreSound) {
  Assets::SetRoot(ASSET_SOURCES);
  // Without this, a wrong path would give no tables, no faults and a passing test.
  ASSERT_FALSE(Assets::List("texts").empty());
  for (const std::string& fault : Localization::CheckTables()) ADD_FAILURE() << fault;
}

TEST_F(Storage, NotificationsStayScheduledUntilCancelled) {
  Notifications::RegisterChannel({"full"});
  // Hours ahead, so neither falls due while the test runs.
  const int first = Notifications::Send("full", "a", "", DateTime::Now().AddHours(6));
  Notifications::Send("full", "b", "", DateTime::Now().AddHours(7));
  Notifications::Cancel(first);
  EXPECT_THAT(Notifications::Scheduled(), ElementsAre(testing::Field(&Notifications::Notification::title, "b")));
  Notifications::CancelAll();
  EXPECT_TRUE(Notifications::Scheduled().empty());
}

TEST(Device, OpensOnlyWebAndMailLinks) {
  // Accepts everything and launches nothing, so each refusal below comes from OpenUrl itself.
  Device::SetUrlOpener([](const std::string&) { return true; });
  EXPECT_TRUE(Device::OpenUrl("https://a.example"));
  for (const char* url : {"", "--help", "file:///etc/passwd", "/bin/sh"}) EXPECT_FALSE(Device::OpenUrl(url)) << url;
  Device::SetUrlOpener({});
}

}  // namespace
