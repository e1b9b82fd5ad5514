// Resource libraries need one source file of their own.
