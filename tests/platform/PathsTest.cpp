#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include "Paths.h"
#include "TestSupport.h"

TEST(Paths, ExecutableDirIsTheProgramsFolderWithASlash) {
    const QString dir = platform::ExecutableDir();
    EXPECT_TRUE(dir.endsWith('/'));
    EXPECT_EQ(
        QFileInfo(dir + QFileInfo(QCoreApplication::applicationFilePath()).fileName()).canonicalFilePath(),
        QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
}

TEST(Paths, TrailingDelimiterIsAddedOnce) {
    EXPECT_EQ(platform::IncludeTrailingPathDelimiter("/tmp/x"), "/tmp/x/");
    EXPECT_EQ(platform::IncludeTrailingPathDelimiter("/tmp/x/"), "/tmp/x/");
    EXPECT_EQ(platform::IncludeTrailingPathDelimiter(""), "/");
}

TEST(Paths, FilesAndFoldersAreToldApart) {
    QTemporaryDir dir;
    testsupport::WriteFile(dir.filePath("f"), "x");
    EXPECT_TRUE(platform::FileExists(dir.filePath("f")));
    EXPECT_FALSE(platform::FileExists(dir.path()));
    EXPECT_FALSE(platform::FileExists(""));
    EXPECT_TRUE(platform::DirectoryExists(dir.path()));
    EXPECT_FALSE(platform::DirectoryExists(dir.filePath("f")));
    EXPECT_TRUE(platform::ForceDirectories(dir.filePath("a/b/c")));
    EXPECT_TRUE(platform::DirectoryExists(dir.filePath("a/b/c")));
    EXPECT_FALSE(platform::ForceDirectories(dir.filePath("f/sub")));
}
