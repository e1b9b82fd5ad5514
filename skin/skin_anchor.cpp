// The drawn controls live beside this file.
