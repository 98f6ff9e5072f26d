#pragma once

namespace startup {

// Registers the openers of the reference-data windows of the "Build File" menu with the target
// registry: frmBuildICD (case rates), frmBuildFilesNew and frmBuildFiles (charge-item
// classification), frmBuildFileLogs and frmBuildFilePHICDoc.
void registerBuildFileTargets();

} // namespace startup
