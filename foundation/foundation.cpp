// Placeholder so the foundation layer has a translation unit until its first class lands.
