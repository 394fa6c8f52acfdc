#pragma once
// The hidden names of a job's stages, and how a stage that a killed job
// left is told from one in use. A stage is a folder
// "<lead><pid>-<machine>-XXXXXX": beside a target, the lead is "." and the
// target's name (its first 200 bytes, so the name fits where the target's
// does) and ".twhost-"; inside an output folder it is ".twhost-". <machine>
// stands for this machine's boot and process space, so a stage on a shared
// folder is judged only by the machine whose process made it.
#include <string>
#include <vector>

// The lead of the stages beside a target of that name ("" for the stages inside an output folder).
std::string StageLead(const std::string& targetName);
// Makes a new stage folder in `folder`; "" with errno set when it cannot.
std::string MakeStageFolder(const std::string& folder, const std::string& lead);
// The stages in `folder` of that lead that are certainly abandoned: a
// folder (not a link), the user's own, made on this machine by a process
// that is gone.
std::vector<std::string> AbandonedStages(const std::string& folder, const std::string& lead);
// "<pid>-<machine>" of a stage's name ("" when it is not a stage's name), so
// the stages of one job can be told by their names.
std::string StageOwner(const std::string& name, const std::string& lead);
