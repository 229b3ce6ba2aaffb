/*
 * Keeps a task file's REPORTFILE off the run's own files. Each candidate path is resolved through
 * the session and compared with the report path by a SameFileTest, and the first match decides the
 * refusal.
 */
#include "common/hullform/report_path.hpp"

#include "common/platform/prompts.hpp"

namespace hullform {

std::string FindPathClash(const platform::Session& session, const std::string& path,
                          const std::vector<std::string>& others, SameFileTest same) {
  const std::filesystem::path p = session.ResolvePath(path);
  for (const std::string& other : others) {
    if (same(p, session.ResolvePath(other))) return other;
  }
  // An empty text means no path matched.
  return std::string();
}

void RefuseReportOverOwnFile(platform::Session& session, const std::string& taskFileName, int line,
                             const std::string& REPORTFILE, const std::string& OUTDIR,
                             const platform::RunFiles& files) {
  if (REPORTFILE.empty()) platform::RefuseTaskValue(session, taskFileName, line, "REPORTFILE (rapor dosyasi adi) bos olamaz.");
  std::string clash = FindPathClash(session, OUTDIR + REPORTFILE, files.InputPaths());
  // Outputs are compared only when no input clashed, so an input clash is the one named.
  if (clash.empty() && !files.outputs.empty()) {
    // The first output is the report itself and is skipped.
    clash = FindPathClash(session, OUTDIR + REPORTFILE, {files.outputs.begin() + 1, files.outputs.end()},
                          platform::SameOutputFile);
  }
  if (!clash.empty()) {
    platform::RefuseTaskValue(session, taskFileName, line,
                              "REPORTFILE (" + session.ShownPath(REPORTFILE) + ") programin kendi dosyalarindan birini (" + session.ShownPath(clash) +
                                  ") gosteriyor; rapor bu dosyanin uzerine yazilamaz.");
  }
}

}  // namespace hullform
