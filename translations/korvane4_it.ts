<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="de_DE">
<context>
    <name>Korvane</name>
    <message>
        <source>Sonstige</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>PH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leitwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sauerstoff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FE (Eisen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO2 (Nitrit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO3 (Nitrat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PO4 (Phosphat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NH4 (Ammonium)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CU (Kupfer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LICHT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben offenbar keine Zugriffsrechte für diese Software, der Administrator kann diese Rechte in den Korvane-Einstellungen vergeben!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane läuft bereits, nur eine Instanz ist erlaubt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Am %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle %1 Tage beginnend am %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle %1 Wochen an einem %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jeden %1 Tag im Monat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jeden %1. %2 im Monat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An jedem %1 %2 im Jahr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Speichern schlug fehl!<byte value="xd"/>
Die Originaldatei wurde aus Sicherheitsgründen vor dem Speichern in folgende Datei gesichert:<byte value="xd"/>
<byte value="xd"/>
&lt;&lt; %1 &gt;&gt;<byte value="xd"/>
<byte value="xd"/>
Die Sicherung wurde wiederhergestellt, alle Daten wie sie vor dem Speichern vorhanden waren sollten in der Originaldatei <byte value="xd"/>
<byte value="xd"/>
&lt;&lt; %2 &gt;&gt;<byte value="xd"/>
<byte value="xd"/>
vorhanden sein.<byte value="xd"/>
Bitte lesen Sie auch die Log-Datei &quot;savelog.txt&quot; im Korvane-Ordner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekanntes Datei-Format oder beschädigte Datei!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong fileformat !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geschrieben werden:<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geöffnet werden:<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt oder unvollständig.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Daten konnten nicht geschrieben werden:<byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die geladene Art &quot;%1&quot; ist mit gleichem Lateinischen Namen bereits in der Datenbank.<byte value="xd"/>
Möchten Sie die Daten dennoch in die Datenbank kopieren?<byte value="xd"/>
 (Es sind dann mehrere Enträge mit demselben lat. Namen enthalten)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Einträge gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingabe bei Wasserwerten ist falsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurden %1 Datensätze mit der Fischdatenbank verbunden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurden %1 Datensätze mit der Wirbellosendatenbank verbunden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine installierte Aqualex2-CDROM wurde gefunden!<byte value="xd"/>
Korvane kann die Daten in der Fisch- und Wirbellosendatenbank anzeigen, inklusive Bild.<byte value="xd"/>
Dazu muß die Aqualex2-CDROM auf die Festplatte installiert sein, die Bilder der CD müssen<byte value="xd"/>
auch auf die Festplatte installiert worden sein.<byte value="xd"/>
Die Aqualex-CD muß sich nicht im Laufwerk befinden.<byte value="xd"/>
Es können 925 Datensätze verbunden werden, ca. 30 davon Wirbellose, der Rest Fische.<byte value="xd"/>
<byte value="xd"/>
Sollen die Aqualex2-Daten nun mit den Datenbanken von Korvane 4 verbunden werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll diese Abfrage nie wieder angezeigt werden?<byte value="xd"/>
(JA um sie abzuschalten, NEIN um die Abfrage beim nächsten Start wieder zu starten)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knorpelfische</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salmler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karpfenähnliche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Killifische, Eierlegende Zahnkarpfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hochlandkärpflinge, Lebendgebärende Zahnkarpfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kletterfische (Labyrinthfische)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buntbarsche, Cichliden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschiedene Barschfische</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschiedene echte Knochenfische</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neunaugen, Rundmäuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Garnelen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Großarmgarnelen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krabben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krebse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schnecken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwimmpflanze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solitär</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruppenpflanze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gleitkommaüberlauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Schreiben: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Klasse &quot;%1&quot; muss mit TBexBinaryAttribute.RegisterBinaryDataType registriert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geöffnet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIgnoreChange-Puffer ist voll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbindung zwischen Collection und Item ist abgerissen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungültiger Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Methode Compare von TBexCollectionItem darf nicht aufgerufen werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Klasse &quot;%1&quot; muss mit TBexBinaryPicture.RegisterGraphicClass registriert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template-File %1 was not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNBEKANNT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNBENANNT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import der Datei aus Version 3 ist fehlgeschlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konnte keine temporäre Datei erzeugen, diese ist aber notwendig um Daten speichern zu können. Prüfen Sie bitte Ihre Zugriffsrechte auf das Temporäre Verzeichnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasserwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Wasserwerte im Zielaquarium weichen von den Bedürfnissen dieses Tieres ab:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tierart: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquarium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haltungswerte des Tieres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll dieses Tier dennoch in dieses Aquarium gesetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;JA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;NEIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEIN CHECK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEINE DATEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pflanzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Männchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weibchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungtiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelöscht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist kein lesbares JPEG-Bild.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist kein lesbares Bitmap-Bild.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild konnte nicht umgewandelt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steckling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mutterpflanze im Topf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auf Holz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wechseln von Lampe %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinigen von Filter %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinigen von Pumpe %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinigen von Verbraucher %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasserwechsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquariuminhalt ist mit 0 angegeben, daher keine Berechnung möglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht Vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verhältnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgabemenge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Filter erfasst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Lampen erfasst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Pumpen erfasst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Heizer erfasst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine sonstigen elektrischen Verbraucher erfasst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Im Schwarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paarweise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist ein Ordner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einnahme hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgabe hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einnahme ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgabe ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einnahme löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgabe löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notizen ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ansicht ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termin hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termin ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termin löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termin verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termin für alle Aquarien hinzufügen (nicht rückgängig zu machen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fischdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pflanzendaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wirbellosen-daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Datei enthält %1.<byte value="xd"/>
Soll die Art -&gt; %2 &lt;- importiert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Datei enthält Besatzdaten, sollen diese Daten auch importiert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importiert aus Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umgesetzt aus Aquarium &lt;%1&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achtung: Die gewählte Datei ist dieselbe wie die aktuell geöffnete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die gewählte Datei ist ein Aquarium der Version 3. Bitte öffnen Sie es zuerst und speichern Sie es im neuen Format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportiert aus Aquarium %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importiert aus Aquarium %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umgesetzt in Aquarium %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umgesetzt aus Aquarium %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Art bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Art anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besatz löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besatz bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import aus Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import aus Exportdatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umzug in anderes Aquarium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import aus anderem Aquarium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Art löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export in anderes Aquarium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umsetzen aus anderem Aquarium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umsetzen in anderes Aquarium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besatz einer anderen Art zuordnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ereignis hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ereignis ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ereignis löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doppelklicken um zu diesem Eintrag zu wechseln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht genug Speicher für diesen Vorgang, bitte wählen Sie einen kleineren Zoom-Wert aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler, kein gemeinsamer Wertebereich gefunden:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpeciesList</name>
    <message>
        <source>Nr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Latein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::NumberCellGuard</name>
    <message>
        <source>%1 ist keine Zahl, bitte korrigieren Sie die eingabe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TAnimalDetails</name>
    <message>
        <source>Kategorie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name (L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name (D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synonym</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fam (L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fam (D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unterfam. (L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unterfam. (D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimale Beckenlänge </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwierigkeitsgrad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorkommen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sozialverhalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschlechtsunterschiede</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Futter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zucht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besonderheiten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TCostItemEditForm</name>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CostItemEditform: Worktank is not assigned!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worktank (Costitemeditform) is not assigned!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TCostsPage</name>
    <message>
        <source>Einnahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einnahmen bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgaben bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Index of Incomelist out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Index of Expenselist out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll dieser Einnahmen-Eintrag vom %1 (%2 %3) mit allen Daten gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll dieser Ausgaben-Eintrag vom %1 (%2 %3) mit allen Daten gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TDbPicturePanel</name>
    <message>
        <source>Bild in Originalgröße betrachten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groesse</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TDbRecordEditor</name>
    <message>
        <source>Fishdatenbank bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wirbellosen-Datenbank bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pflanzendatenbank bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle (*.jpg *.jpeg *.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPG Bild (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG Bild (*.jpeg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild konnte nicht in den Bilderordner kopiert werden:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte tragen Sie bei den Wasserwerten nur Zahlen ein.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TDbSearchDialog</name>
    <message>
        <source>Volltextsuche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametersuche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suche nach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alle Felder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keine Felder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;uchen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TDbValueGrid</name>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TDeleteReasonForm</name>
    <message>
        <source>Besatz wurde bearbeitet - Ein Ereignis kann erzeugt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grund für das Hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gründe für das Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neukauf (Ein Kostenereignis wird angelegt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchterfolg (Ein Zuchterfolg-Ereignis wird angelegt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Angabe (Ein Neubesatz-Ereignis wird angelegt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todesfall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verkauft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getauscht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschenkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anderer Grund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bei Verkauf hier Erlös eintragen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weitere Angaben zu diesem Vorgang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum des Ereignisses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Dieses Datum wird für den Ereigniseintrag verwendet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;kein Ereignis erzeugen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TEventDialog</name>
    <message>
        <source>Ereignisse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum und Uhrzeit des Eintrags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name dieses Eintrags:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pflege und Messwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder zu diesem Ereignis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurden noch keine Ereignisse in den Einstellungen angelegt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurde etwas verkauft, soll ein Eintrag bei den Einnahmen vorgenommen werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einnahmen bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll dieses Benutzerereignis gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TEventFilterDialog</name>
    <message>
        <source>Ereignis-Suche </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ereignis-Suche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einträge mit diesen Ereignissen suchen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verknüpfung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>und (alle gewählten Ereignisse)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oder (eines der gewählten Ereignisse)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einträge mit diesem Text suchen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur im Zeitraum suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TEventsPage</name>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ereignisfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtert die Liste nach Einträgen mit bestimmten Ereignissen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtert die Liste nach Einträgen mit bestimmtem Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löscht den Filter und zeigt alle Einträge an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verbinden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ereignisse Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Messwerte drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Ereignisse mit diesen Parametern gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll dieses Ereignis vom %1 mit allen Daten gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TFDB_Searchform</name>
    <message>
        <source>Suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Latein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Familie Latein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Familie Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synonym</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorkommen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschlechtsunt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Futter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zucht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sozialverhalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besonderheiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimale Beckenlänge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fischlänge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwierigkeitsgrad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TFishEditForm</name>
    <message>
        <source>Tierdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herkunft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschlechtsunterschiede</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Futter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zucht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verhaltensweise / Soziales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besonderheiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasserregion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasserwerte für optimale Haltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasserwerte für Zucht</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TMainForm</name>
    <message>
        <source>&amp;Neues Aquarium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquarium Ö&amp;ffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquarium &amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucker einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten von Korvane 3 importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten sichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten wiederherstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane &amp;Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ausschneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fischdatenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pflanzendatenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wirbellosen Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Namensdatenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminplaner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fällige Termine zeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 Tage-Terminplan drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO2 Berechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO2-Blasen Berechnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasserhärte und Leitwert Berechnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wassermischung Berechnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mattenfilter Berechnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einnahmen/Ausgaben aktuelles Aquarium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einnahmen/Ausgaben für alle Aquarien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebskosten aktuelles Aquarium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebskosten für alle Aquarien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollwasserwerte aktuelles Aquarium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ü&amp;berlappend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hori&amp;zontal anordnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vertikal anordnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alle verkleinern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle an&amp;ordnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nächstes Fenster anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane Hilfe anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suche nach Programmupdate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neu öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datensicherung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B&amp;earbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbanken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswertungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fenster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Über Korvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fensterauswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Datei ist bereits geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Datei existiert nicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquarium Öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane Aquariumdatei (*.kvn)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rückgängig: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wiederholen: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TNDB_EditForm</name>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Namensdaten ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lateinischer Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deutscher Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TNDB_enterform</name>
    <message>
        <source>Keine Namensdatenbank gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fischnamen-Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbankeintrag wirklich löschen?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPDB_Searchform</name>
    <message>
        <source>Pflanzensuche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Latein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dennerle Nr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorkommen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merkmale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wachstum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vermehrung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kultur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besonderheiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pflanzenart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwimmpflanze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solitär</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruppenpflanze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorn</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPictureEditDialog</name>
    <message>
        <source>Bild bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einfügedatum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name des Bildes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPictureEditor</name>
    <message>
        <source>Nach oben verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach unten verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klicken Sie das Bild an, um es vergrößert anzuzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten des Bildes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position in der Liste:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einfügedatum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geladen aus Datei:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neues Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bild bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild &amp;löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle (*.jpg *.jpeg *.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpeg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG-Grafikdatei (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG-Grafikdatei (*.jpeg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild %1 konnte nicht geladen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll dieses Bild gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPictureStrip</name>
    <message>
        <source>Index: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groesse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildbeschreibung:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPlantDetails</name>
    <message>
        <source>Name (L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name (D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hoehe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dennerle Nr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pflanzenart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für Cichliden geeignet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wächst auch emers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für Cichliden geeignet?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submerse oder Emerse Kultur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruppenpflanze oder Solitär</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standort im Aquarium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herkunft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merkmale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wachstum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vermehrung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kultur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besonderheiten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPlantEditForm</name>
    <message>
        <source>Pflanzendaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herkunft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merkmale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wachstum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vermehrung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kultur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besonderheiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pflanzenart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwimmpflanze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solitär</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruppenpflanze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasserwerte für optimale Kultur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasserwerte für Vermehrung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPlant_Stocklisteditform</name>
    <message>
        <source>Stückzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Art der Pflanze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steckling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mutterpflanze im Topf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auf Holz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TScheduleEditForm</name>
    <message>
        <source>Termine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erinnerung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endet am:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startdatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wochen auf einem </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag im Monat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>im Monat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termin gilt für</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Aquarien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelles Aquarium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Überschrift ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiederholungswert ist nicht korrekt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TSchedulePage</name>
    <message>
        <source>AUTO-TERMIN: Dieser Termin wurde automatisch anhand der Terminberechnung in den Aquariumeinstellungen des Aquariums erstellt.<byte value="xd"/>
Um diesen Termin zu ändern öffnen Sie das Aquarium, gehen Sie dann zu &quot;Aquariumdaten&quot; und dort zur Lasche &quot;Terminberechnung&quot;<byte value="xd"/>
Ändern Sie dort die Terminintervalle für Filter, Wasserwechsel etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll dieser Termin gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TSpeciesBrowser</name>
    <message>
        <source>Mainform: Fish database was not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mainform: Plant database was not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mainform: Invert database was not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fischdatenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wirbellosen-Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pflanzendatenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; wird beim Schließen nicht überschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbankeintrag wirklich löschen?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TSpeciesEditForm</name>
    <message>
        <source>Allgemein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasserwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL (http://www.xyz.de)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet-URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Literatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besatz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import aus DB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lateinischer Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deutscher Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Famile Latein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Familie Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. Beckenlänge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. Beckenhöhe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwierigkeitsgrad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatur in %1, KH in %2, GH in %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>J</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zucht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktueller Besatz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten / Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Stück (%2 %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M:%1 W:%2 J:%3 (%4 %5)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TStatsPage</name>
    <message>
        <source>Messwerte anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste der gefunden Messwerte. Es müssen im gewählten Zeitbereich mind. 2 Messwerte erfasst worden sein um eine Kurve anzeigen zu können.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startdatum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enddatum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom 1-100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ereignisse einblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurven beschriften</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane Statistikgrafik für Aquarium &quot;%1&quot;. Ausdruck vom %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistik drucken - Vorschau</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TStockCountPanel</name>
    <message>
        <source>Vorhandene Besatzdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besatz vom </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pflanzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Männchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weibchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungtiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enthalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stück</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TStockEditFormBase</name>
    <message>
        <source>Besatz bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum des Eintrags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herkunft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkungen zu diesem Eintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besatz komplett &amp;löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Anzahl darf nicht negativ sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hiermit löschen Sie den Besatzeintrag. Möchten Sie fortfahren??</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TStockPage</name>
    <message>
        <source>Tiere und Pflanzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fische</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pflanzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wirbellose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besatz vom </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 gespeichert (nicht rückgängig zu machen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane Aquariumdatei (*.kvn)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Fischart anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Pflanzenart anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Wirbellosen-Art anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import aus Fischdatenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import aus Pflanzendatenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import aus Wirbellosen-Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import aus Exportdatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import aus anderem Aquarium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export in anderes Aquarium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export in Exportdatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export in Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umsetzen in anderes Aquarium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besatz einer anderen Art zuordnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportdatei öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane Tier- und Pflanzendatei (*.kve)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquariumdaten öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Aquarium hat noch keine Einträge die kopiert werden könnten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Art hat keine Besatzdaten, möchten Sie die Artdaten löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen wirklich alle Besatzdaten dieser Art gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die ausgewählten Stückzahlen nun gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Besatzdaten dieser Art wurden gelöscht. Sollen nun die Daten der Art selbst auch gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die Besatzdaten auch kopiert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportdatei speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML-Datei (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie das Zielaquarium:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die umgesetzte Art hat nun keine Besatzdaten mehr, befindet sich demnach nicht mehr im Aquarium.<byte value="xd"/>
Sollen die Daten der Art gelöscht werden?<byte value="xd"/>
(JA für löschen, NEIN um die Daten zu erhalten)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TStocklistDeleteForm</name>
    <message>
        <source>Stückzahlen löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle vorhandenen Exemplare löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gründe für das Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todesfall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verkauft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getauscht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschenkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anderer Grund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weitere Angaben zu diesem Vorgang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bei Verkauf hier Erlös eintragen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum des Eintrags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TStocklistOrderForm</name>
    <message>
        <source>Besatz zuordnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte wählen Sie die Art aus der dieser Besatz zugeordnet werden soll:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zuordnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TStocklisteditform</name>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alter (Tage)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Männchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weibchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungtiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtstatus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WF (Wildfang)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NZ (Nachzucht)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FZ (Farmzucht)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNZ (Deutsche Nachzucht)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENZ (Europäische Nachzucht)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TStocklistmoveform</name>
    <message>
        <source>Umsetzen - Stückzahl auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUELLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umsetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle vorhandenen Exemplare umsetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZIEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Art im Zielaquarium wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten der aktuell zugeordneten Art ins Zielaquarium kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die umzusetzenden Exemplare dieser Art im Zielaquarium zuordnen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Umsetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TTankImportForm</name>
    <message>
        <source>Import / Umzug aus einem Becken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quellaquarium:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fischarten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pflanzenarten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wirbellosen-Arten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umziehen: Ausgewählte Arten werden aus dem Quellaquarium kopiert danach aber aus dem Quallaquarium gelöscht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arten mit Bestandsdaten kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgewählte kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit der jetzigen Einstellung werden die ausgewählten Tiere und Pflanzen in das aktuelle Aquarium kopiert.<byte value="xd"/>
Danach werden Sie aus dem Quell-Aquarium gelöscht, die Einträge werden also umgesetzt.<byte value="xd"/>
Möchten Sie damit weiterverfahren?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TTankform</name>
    <message>
        <source>Aquarium speichern &amp;als..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquarium Sch&amp;ließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquariumdaten drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Dieses Aquarium verwendet getrennte Einstellungen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquariumdaten bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquariumdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiere&amp;&amp;Pflanzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ereignisse / Messwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einnahmen / Ausgaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquariumdaten speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane Aquariumdatei (*.kvn)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML-Datei (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei %1 wurde geändert, möchten Sie speichern?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Datei (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Seite wird gerade gebaut: hier werden bald Messwerte, Besatz und Kosten als Tabellen gezeigt.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TTargetWaterDialog</name>
    <message>
        <source>Sollwasserwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimal- und Maximalwerte für Fische und Wirbellose:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAX</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TUserEventDialog</name>
    <message>
        <source>Ereignisse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angelegte Ereignisdaten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasserwechsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewechselt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Davon Osmosewasser:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artangaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lateinischer Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deutscher Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verkaufserlös</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Ereignis besitzt keine angelegten Ereignisdaten in den Programmeinstellungen mehr (diese wurden wahrscheinlich gelöscht).<byte value="xd"/>
Durch die Auswahl eines Eintrags aus der Liste der angelegten Ereignisdaten wechseln Sie die Art dieses Ereignisse.<byte value="xd"/>
Soll die Art des Ereignisses geändert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filterreinigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pumpenreinigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinigung sonstiger Verbraucher</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::TZoomForm</name>
    <message>
        <source>Bildanzeige - klicken Sie das Bild um zu schließen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::UnitChoiceDialog</name>
    <message>
        <source>Einheiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damit Korvane 4 die Werte korrekt anzeigt sollten jetzt noch die Maßeinheiten eingestellt werden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte wählen Sie die Einheiten aus die Sie verwenden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
