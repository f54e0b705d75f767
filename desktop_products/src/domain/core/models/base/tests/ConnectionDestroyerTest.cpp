/*
 * Checks that the guard cuts a connection at the end of its scope, that the caller's handle
 * reflects this, and that a connection broken earlier is tolerated.
 */
#include "domain/core/models/base/ConnectionDestroyer.h"

#include <gtest/gtest.h>

#include <QObject>
#include <memory>

TEST(ConnectionDestroyer, disconnectsWhenDestroyed) {
  QObject sender;
  int calls = 0;
  QMetaObject::Connection connection =
      QObject::connect(&sender, &QObject::objectNameChanged, [&calls] { ++calls; });
  {
    ConnectionDestroyer guard(connection);
    sender.setObjectName("a");
    EXPECT_EQ(calls, 1);
  }
  // The name must differ from the previous one, since objectNameChanged is emitted only on a
  // change.
  sender.setObjectName("b");
  EXPECT_EQ(calls, 1);
}

TEST(ConnectionDestroyer, callersConnectionSeesTheDisconnection) {
  QObject sender;
  QMetaObject::Connection connection =
      QObject::connect(&sender, &QObject::objectNameChanged, [] {});
  { ConnectionDestroyer guard(connection); }
  // The guard disconnected its copy; the caller's object refers to the same,
  // now broken, connection.
  EXPECT_FALSE(connection);
  EXPECT_FALSE(QObject::disconnect(connection));
}

TEST(ConnectionDestroyer, connectionAlreadyBrokenByDeletedReceiverIsHarmless) {
  QObject sender;
  auto receiver = std::make_unique<QObject>();
  QMetaObject::Connection connection =
      QObject::connect(&sender, &QObject::objectNameChanged, receiver.get(), [] {});
  ConnectionDestroyer guard(connection);
  // Deleting the receiver breaks the connection while the guard still holds it, so the guard's
  // destructor later finds nothing to disconnect.
  receiver.reset();
  sender.setObjectName("still works");
  EXPECT_FALSE(connection);
}
