/*
 * Checks how an operation describes its switch, what it hands to its action, and when it reports
 * its end. Signal spies show that returning from run() does not count as finishing, whether the
 * action does nothing or is empty.
 */
#include "domain/core/models/base/CommandLineOperation.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using data::common::CommandLineOperation;

TEST(CommandLineOperation, optionIsAPlainSwitchNamedAfterTheOperation) {
  CommandLineOperation operation("export-all", {});
  const QCommandLineOption option = operation.commandLineOption();
  EXPECT_EQ(operation.optionName(), "export-all");
  EXPECT_EQ(option.names(), QStringList({"export-all"}));
  EXPECT_TRUE(option.valueName().isEmpty());
  EXPECT_TRUE(option.description().isEmpty());
}

TEST(CommandLineOperation, runHandsOperationAndTargetToTheAction) {
  QObject project;
  CommandLineOperation* seenOperation = nullptr;
  QObject* seenTarget = nullptr;
  // The action records the addresses it receives, which shows that the operation passes itself and
  // not a copy.
  CommandLineOperation operation("op", [&](CommandLineOperation& self, QObject* target) {
    seenOperation = &self;
    seenTarget = target;
  });

  operation.run(&project);

  EXPECT_EQ(seenOperation, &operation);
  EXPECT_EQ(seenTarget, &project);
}

TEST(CommandLineOperation, finishedIsEmittedOnlyWhenTheWorkCallsFinish) {
  CommandLineOperation operation("op", [](CommandLineOperation&, QObject*) {});
  QSignalSpy finished(&operation, &CommandLineOperation::finished);

  // The null target reaches the action unchanged, and this action ignores it.
  operation.run(nullptr);
  EXPECT_EQ(finished.count(), 0);

  operation.finish();
  EXPECT_EQ(finished.count(), 1);
}

TEST(CommandLineOperation, emptyActionDoesNothing) {
  // Empty braces make an empty std::function, and calling one would throw std::bad_function_call,
  // so run() has to test it first.
  CommandLineOperation operation("op", {});
  QSignalSpy finished(&operation, &CommandLineOperation::finished);
  operation.run(nullptr);
  EXPECT_EQ(finished.count(), 0);
}

TEST(CommandLineOperation, metaObjectCarriesTheQualifiedClassName) {
  EXPECT_STREQ(CommandLineOperation::staticMetaObject.className(),
               "data::common::CommandLineOperation");
}
