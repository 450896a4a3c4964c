// Placeholder so the editor layer has a translation unit until its first class lands.
