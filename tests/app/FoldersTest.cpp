/*
 * Checks the folder helpers. GetUserConfigPath must give the configuration folder under the shared
 * data folder and recreate it on every call. g_GetTempDir must make a fresh owner-only folder
 * under TMPDIR, and g_IsOwnTempDir must accept only such folders. g_DeleteDirectory must remove a
 * tree without following links and without touching read-only files. TempAppData, ScopedEnv and
 * QTemporaryDir redirect each test into folders of its own.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "Folders.h"
#include "TestSupport.h"

using testsupport::ScopedEnv;
using testsupport::TempAppData;

namespace {

TEST(GetUserConfigPath, IsTheSharedFolderPlusBrenmoorKestruneAndIsCreated) {
    TempAppData appData;
    const QString path = GetUserConfigPath();
    EXPECT_EQ(path, appData.root() + "/Brenmoor/Kestrune/");
    EXPECT_TRUE(QFileInfo(path).isDir());
}

// Two TempAppData roots are used in turn. A path cached from the first call would make both
// answers equal and would not start with the second root.
TEST(GetUserConfigPath, AsksTheLibraryAnewAtEveryCall) {
    TempAppData first;
    const QString a = GetUserConfigPath();
    TempAppData second;
    const QString b = GetUserConfigPath();
    EXPECT_NE(a, b);
    EXPECT_TRUE(b.startsWith(second.root()));
    QDir(b).removeRecursively();
    EXPECT_TRUE(QFileInfo(GetUserConfigPath()).isDir());  // made again when it went missing
}

class TempDirTest : public ::testing::Test {
protected:
    QTemporaryDir systemTemp;
    // Folders made by g_GetTempDir land in systemTemp and are removed with it.
    ScopedEnv tmpdir{"TMPDIR", QFile::encodeName(systemTemp.path())};
};

TEST_F(TempDirTest, EachCallMakesANewPrivateFolderNamedLikeATemporaryFile) {
    const QString a = g_GetTempDir();
    const QString b = g_GetTempDir();
    EXPECT_NE(a, b);
    for (const QString &d : {a, b}) {
        EXPECT_TRUE(d.endsWith('/'));
        // The trailing "/" is dropped so that absolutePath gives the parent, which must be the
        // TMPDIR folder itself.
        EXPECT_EQ(QFileInfo(d.chopped(1)).absolutePath(), QDir(systemTemp.path()).absolutePath());
        EXPECT_TRUE(QFileInfo(d.chopped(1)).fileName().startsWith("bm_"));
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(d).constData(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        // Only the owner's permission bits may be set.
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        EXPECT_TRUE(g_IsOwnTempDir(d));
    }
    // The system temporary folder is not one the program made, so it must never count as its own
    // and be deleted.
    EXPECT_FALSE(g_IsOwnTempDir(systemTemp.path()));
}

TEST_F(TempDirTest, UnusableTemporaryFolderGivesAPathThatIsNeverDeleted) {
    testsupport::WriteFile(systemTemp.filePath("file"), "x");
    // TMPDIR now names a file, so no folder can be made inside it. The returned path still ends in
    // "/" but does not exist, and g_IsOwnTempDir rejects it so that no cleanup removes it.
    ScopedEnv broken("TMPDIR", QFile::encodeName(systemTemp.filePath("file")));
    const QString d = g_GetTempDir();
    EXPECT_TRUE(d.endsWith('/'));
    EXPECT_FALSE(QFileInfo::exists(d));
    EXPECT_FALSE(g_IsOwnTempDir(d));
}

class DeleteDirectoryTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    QString path(const QString &rel) const { return root.filePath(rel); }
};

TEST_F(DeleteDirectoryTest, RemovesEverythingHiddenEntriesAndSubfoldersIncluded) {
    for (const char *f : {"t/a.png", "t/.hidden", "t/sub/b.png", "t/sub/deeper/.c", "t/.hdir/x"}) {
        testsupport::WriteFile(path(f), "x");
    }
    QDir().mkpath(path("t/emptydir"));
    g_DeleteDirectory(path("t"));
    EXPECT_FALSE(QFileInfo::exists(path("t")));
}

TEST_F(DeleteDirectoryTest, TrailingSlashAndMissingFolderAreFine) {
    testsupport::WriteFile(path("t/a"), "x");
    g_DeleteDirectory(path("t") + "/");
    EXPECT_FALSE(QFileInfo::exists(path("t")));
    g_DeleteDirectory(path("never"));
    // An empty path must do nothing; the root folder must still be there afterwards.
    g_DeleteDirectory("");
    EXPECT_TRUE(QFileInfo(root.path()).isDir());
}

TEST_F(DeleteDirectoryTest, ReadOnlyFileSurvivesWithTheFoldersThatHoldIt) {
    testsupport::WriteFile(path("t/keep/ro.png"), "x");
    testsupport::WriteFile(path("t/keep/rw.png"), "x");
    testsupport::WriteFile(path("t/other/rw.png"), "x");
    ::chmod(QFile::encodeName(path("t/keep/ro.png")).constData(), 0444);
    // The read-only file stays, so t/keep and t stay too because they are not empty. t/other,
    // which holds only a writable file, goes entirely.
    g_DeleteDirectory(path("t"));
    EXPECT_TRUE(QFileInfo::exists(path("t/keep/ro.png")));
    EXPECT_FALSE(QFileInfo::exists(path("t/keep/rw.png")));
    EXPECT_FALSE(QFileInfo::exists(path("t/other")));
}

TEST_F(DeleteDirectoryTest, NeverFollowsASymbolicLinkOutOfTheFolder) {
    testsupport::WriteFile(path("outside/precious"), "x");
    testsupport::WriteFile(path("t/a"), "x");
    // Links to both a folder and a file sit inside t. Deleting t removes the links themselves but
    // leaves their targets.
    ASSERT_TRUE(QFile::link(path("outside"), path("t/linkdir")));
    ASSERT_TRUE(QFile::link(path("outside/precious"), path("t/linkfile")));
    g_DeleteDirectory(path("t"));
    EXPECT_FALSE(QFileInfo::exists(path("t")));
    EXPECT_TRUE(QFileInfo::exists(path("outside/precious")));

    // A link given as the folder itself is not emptied either.
    ASSERT_TRUE(QFile::link(path("outside"), path("alias")));
    // The folder given is itself a link to outside, and its target's content must survive.
    g_DeleteDirectory(path("alias"));
    EXPECT_TRUE(QFileInfo::exists(path("outside/precious")));
}

}  // namespace
