// Placeholder so the screens layer has a translation unit until its first window lands.
