#include "domain/sharetocloud/services/ShareUploads.h"

#include <gtest/gtest.h>

#include <future>
#include <optional>
#include <thread>

namespace {

TEST(ShareUploads, SettlesAtOnceWithoutRunningUploads) {
  ShareUploads uploads;
  std::optional<QStringList> keys;
  uploads.whenSettled([&](QStringList k) { keys = std::move(k); });
  ASSERT_TRUE(keys);
  EXPECT_TRUE(keys->isEmpty());

  uploads.started(QStringLiteral("a/ortho.tif"));
  uploads.ended(false);
  keys.reset();
  uploads.whenSettled([&](QStringList k) { keys = std::move(k); });
  // A failed upload is listed too: it may have stored its object.
  EXPECT_EQ(keys, QStringList{"a/ortho.tif"});
  EXPECT_EQ(uploads.storedCount(), 0);
}

TEST(ShareUploads, SettlesOnTheThreadOfTheLastEndWithEveryKey) {
  ShareUploads uploads;
  uploads.started(QStringLiteral("a/ortho.tif"));
  uploads.started(QStringLiteral("a/dsm.tif"));
  std::promise<std::pair<QStringList, std::thread::id>> settled;
  uploads.whenSettled([&](QStringList keys) {
    settled.set_value({std::move(keys), std::this_thread::get_id()});
  });
  uploads.ended(true);
  auto result = settled.get_future();
  EXPECT_EQ(result.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
  std::thread last([&] { uploads.ended(false); });
  const std::thread::id lastId = last.get_id();
  last.join();
  ASSERT_EQ(result.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  const auto [keys, thread] = result.get();
  EXPECT_EQ(keys, (QStringList{"a/ortho.tif", "a/dsm.tif"}));
  EXPECT_EQ(thread, lastId);
  EXPECT_EQ(uploads.storedCount(), 1);
}

}  // namespace
