-- The demo's test set: company 421 (the demo edition's COMPANY), its stored
-- offers in regression/offertetest.mdb of the installation, its results
-- below TEST/.
INSERT INTO [ELENCO CLIENTI PER TEST] (IDCLPROG, [DESC], PATHTESTMDB, PATHTESTRESULT)
  VALUES (421, 'Mirten - insieme di prova', 'regression', 'TEST');
