#pragma once

// The offline files of usage events: records whose sending failed, and
// everything still queued at quit, appended in fragments to small size-rotated
// text files in a folder (the application's log folder) and read back later as
// bulks.
//
// A fragment is the members of a compact JSON object without its braces,
// followed by ",": every member's key is a fresh UUID text; the first holds the
// single records queued at the time of the write, one further member holds
// each queued bulk. So a file reads as one JSON object whose "{" is missing and
// whose "}" is a trailing ",". The current file is "<base>.mxp.txt" ("mxp.txt"
// without a base name); at 20000 bytes it moves to "<base>.mxp.0.txt", and
// older content is lost.
//
// A load moves the file it reads aside ("<file>.<uuid>.loaded") instead of
// emptying it; the caller deletes the aside file once the bulks it returned
// are sent or written back (removeLoadedEventsFiles). A load first reads an
// aside file that no load of this process made, one left by an earlier run,
// for whichever user is signed in at the time.
//
// All functions may run on any thread; one process-wide mutex serialises them
// with their file input and output.

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <deque>
#include <string>

namespace application::mixpanel {

// Appends one fragment to the current file of `folder`; a file that cannot be
// opened makes the write do nothing.
void dumpEvents(const std::deque<QJsonObject>& events, const std::deque<QJsonArray>& bulks,
                const std::string& folder);

// The bulks of one file of `folder`: the first, in name order, of the signed-in
// user's files and of those written without a base name that holds a complete
// member (an archive sorts before its current file). The file is moved aside;
// takeLoadedEventsFile names it. A cut fragment at the end of a file is
// dropped with an ERROR line, the complete members before it are kept. When
// no file yields anything, the matching files are deleted.
std::deque<QJsonArray> loadEvents(const QString& folder);

// dumpEvents, then loadEvents, with no other call between them; `asideFile`
// receives the file that load moved aside (what takeLoadedEventsFile would
// give). A writer that keeps sending what it wrote so leaves no unread file
// behind for the next rotations to drop.
std::deque<QJsonArray> dumpAndLoadEvents(const std::deque<QJsonObject>& events,
                                         const std::deque<QJsonArray>& bulks,
                                         const QString& folder, QString& asideFile);

// The aside file of the last load that yielded bulks, once; empty otherwise.
QString takeLoadedEventsFile();

// Deletes files of earlier loads whose bulks no longer need them.
void removeLoadedEventsFiles(const QStringList& paths);

// The base name of the files written from the next new writer on: the
// signed-in user's identifier. Only a 36-character UUID text is used; any
// other name is logged and the files go without a base name.
void setStorageBaseFilename(const std::string& name);

// Forgets the writer, so that the next write opens its file anew.
void resetFileRotator();

}  // namespace application::mixpanel
