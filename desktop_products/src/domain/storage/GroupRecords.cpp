/*
 * Defines the constructors and destructors of the five group records; each constructor just hands
 * its parent to NamedStorageObject, which passes it on to StorageObject.
 */
#include "domain/storage/GroupRecords.h"

namespace data::storage {

Client::Client(QObject* parent) : NamedStorageObject(parent) {}
Client::~Client() = default;

Company::Company(QObject* parent) : NamedStorageObject(parent) {}
Company::~Company() = default;

CropType::CropType(QObject* parent) : NamedStorageObject(parent) {}
CropType::~CropType() = default;

CropVariety::CropVariety(QObject* parent) : NamedStorageObject(parent) {}
CropVariety::~CropVariety() = default;

Farm::Farm(QObject* parent) : NamedStorageObject(parent) {}
Farm::~Farm() = default;

}  // namespace data::storage
