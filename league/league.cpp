// Placeholder so the league layer has a translation unit until its first class lands.
