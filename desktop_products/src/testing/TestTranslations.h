#pragma once

// Translation files made by a test: lupdate collects the source texts of the
// given sources, the test fills in the texts it wants (markers of its own,
// never real translations) and lrelease compiles the .qm file. The tools
// come from the Qt tools package; their paths are compiled in.

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <vector>

namespace desktop::testing {

struct TestTranslation {
  QString source;     // the source text, as in the code
  QStringList forms;  // the translation, or one text per plural form of the language
};

// Runs a translation tool (or its helper script) to its end; answers whether
// it succeeded.
inline bool runTranslationTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
         process.exitCode() == 0;
}

namespace detail {

inline QString xmlEscaped(QString text) {
  return text.toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&apos;"));
}

}  // namespace detail

// Builds "<folder>/<name>.qm" for `language` (as "de_DE") from the source
// texts of `sources`; answers the path, empty when a tool failed or a source
// text of `translations` was not collected.
inline QString buildTranslation(const QString& folder, const QString& name,
                                const QStringList& sources, const QString& language,
                                const std::vector<TestTranslation>& translations) {
  const QString ts = folder + '/' + name + ".ts";
  const QString qm = folder + '/' + name + ".qm";
  if (!runTranslationTool(QStringLiteral(QUARN_LUPDATE),
                       QStringList(sources) << "-silent"
                                            << "-target-language" << language << "-ts" << ts)) {
    return {};
  }
  QFile file(ts);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString xml = QString::fromUtf8(file.readAll());
  file.close();
  for (const TestTranslation& translation : translations) {
    const int source =
        xml.indexOf("<source>" + detail::xmlEscaped(translation.source) + "</source>");
    const QString open = QStringLiteral("<translation type=\"unfinished\">");
    const int start = xml.indexOf(open, source);
    const int end = xml.indexOf(QStringLiteral("</translation>"), start);
    if (source < 0 || start < 0 || end < 0) return {};
    const bool numerus = xml.lastIndexOf(QStringLiteral("<message numerus=\"yes\">"), source) >
                         xml.lastIndexOf(QStringLiteral("<message>"), source);
    QString filled = QStringLiteral("<translation>");
    if (!numerus) {
      filled += detail::xmlEscaped(translation.forms.front());
    } else {
      for (const QString& form : translation.forms) {
        filled += "<numerusform>" + detail::xmlEscaped(form) + "</numerusform>";
      }
    }
    xml.replace(start, end - start, filled);
  }
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
  file.write(xml.toUtf8());
  file.close();
  if (!runTranslationTool(QStringLiteral(QUARN_LRELEASE), {"-silent", ts, "-qm", qm})) return {};
  return qm;
}

}  // namespace desktop::testing
