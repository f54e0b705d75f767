/*
 * Hands the parent to QObject, which deletes its children when destroyed.
 */
#include "domain/core/entities/AbstractProject.h"

AbstractProject::AbstractProject(QObject* parent) : QObject(parent) {}

AbstractProject::~AbstractProject() = default;
